/*
 * Gives the module named, typed values on top of an exchangeable store. A call on AntiSaveDB goes
 * to AntiSaveSystem, which picks the current back end; the base class there adds the key prefix
 * and hands over to the virtual methods that do the storing. The back end is shared by the whole
 * module, so replacing it redirects every later read and write. Setters don't flush by themselves:
 * code that changes a group of values calls Save() once at the end.
 */
#pragma once
// The module's own small key-value store, apart from the host's saves:
// privacy consent, the registered birthday, play time and spending. Keys
// are scoped as "Anti_" [account "_"] key; the back end is the engine's
// stored preferences unless the host plugs in its own.
#include <memory>
#include <string>
#include <unordered_map>

// The public methods are not virtual: they scope the key and then call the matching Implement
// method. A new back end overrides only those and must not scope the key again.
class AntiBaseSaveFile {
public:
    virtual ~AntiBaseSaveFile() = default;
    // Part of each key, so changing it switches to another set of values. Those stored under the
    // former account stay in the back end but are no longer found.
    std::string _account;

    void SetString(const std::string& key, const std::string& value) { SetStringImplement(ExchangeKey(key), value); }
    std::string GetString(const std::string& key, const std::string& def = "") {
        return GetStringImplement(ExchangeKey(key), def);
    }
    void SetFloat(const std::string& key, float value) { SetFloatImplement(ExchangeKey(key), value); }
    float GetFloat(const std::string& key, float def = 0) { return GetFloatImplement(ExchangeKey(key), def); }
    void SetInt(const std::string& key, int value) { SetIntImplement(ExchangeKey(key), value); }
    int GetInt(const std::string& key, int def = 0) { return GetIntImplement(ExchangeKey(key), def); }
    void Save() { SaveNowImplement(); }

    // With account "u1" the key PlayDay becomes "Anti_u1_PlayDay", and without an account
    // "Anti_PlayDay". Changing this format would orphan the values already stored.
    std::string ExchangeKey(const std::string& key) const {
        return _account.empty() ? "Anti_" + key : "Anti_" + _account + "_" + key;
    }

protected:
    // From here on the key is the scoped one. Getters must return def when the key is absent,
    // since the named values count on it for a first run.
    virtual void SetStringImplement(const std::string& key, const std::string& value) = 0;
    virtual std::string GetStringImplement(const std::string& key, const std::string& def) = 0;
    virtual void SetFloatImplement(const std::string& key, float value) = 0;
    virtual float GetFloatImplement(const std::string& key, float def) = 0;
    virtual void SetIntImplement(const std::string& key, int value) = 0;
    virtual int GetIntImplement(const std::string& key, int def) = 0;
    virtual void SaveNowImplement() = 0;
};

// Over the engine's stored preferences (prefs.json in the data folder).
class AntiSaveFileForPlayerPrefs : public AntiBaseSaveFile {
public:
    // Set in the body because _account belongs to the base class and can't appear in this class's
    // initialiser list.
    explicit AntiSaveFileForPlayerPrefs(std::string account = "") { _account = std::move(account); }

protected:
    void SetStringImplement(const std::string& key, const std::string& value) override;
    std::string GetStringImplement(const std::string& key, const std::string& def) override;
    void SetFloatImplement(const std::string& key, float value) override;
    float GetFloatImplement(const std::string& key, float def) override;
    void SetIntImplement(const std::string& key, int value) override;
    int GetIntImplement(const std::string& key, int def) override;
    void SaveNowImplement() override;
};

// In memory, for a host to extend (persist `cacheData` in its own saves).
// Numbers are kept as decimal text; a present key that does not parse as
// the number asked for reads 0.
class AntiDictionarySaveFile : public AntiBaseSaveFile {
public:
    // Holds scoped keys, such as "Anti_PlayDay". A host that writes the map out must keep them
    // whole, or the values won't be found after loading.
    std::unordered_map<std::string, std::string> cacheData;

    // The string, int and float setters all end here, and a later write replaces the earlier
    // value.
    void CacheValue(const std::string& key, const std::string& value) { cacheData[key] = value; }
    // Takes the scoped key, unlike GetString() and its kin: ask for "Anti_PlayDay", not "PlayDay".
    bool HasData(const std::string& key) const { return cacheData.count(key) > 0; }

protected:
    void SetStringImplement(const std::string& key, const std::string& value) override { CacheValue(key, value); }
    std::string GetStringImplement(const std::string& key, const std::string& def) override;
    void SetFloatImplement(const std::string& key, float value) override;
    float GetFloatImplement(const std::string& key, float def) override;
    void SetIntImplement(const std::string& key, int value) override { CacheValue(key, std::to_string(value)); }
    int GetIntImplement(const std::string& key, int def) override;
    // Nothing to flush in memory; a host that persists the map overrides this to learn when a
    // group of changes is complete.
    void SaveNowImplement() override {}
};

// A static front to the one back end in use. Each call goes through SaveFile(), so a replaced back
// end takes effect at once.
class AntiSaveSystem {
public:
    // The current back end; the stored preferences without an account
    // unless a host set its own.
    static AntiBaseSaveFile& SaveFile();
    // Before the first read; nullptr brings the default back next time.
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) { _saveFile = std::move(file); }

    static void SetString(const std::string& key, const std::string& v) { SaveFile().SetString(key, v); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return SaveFile().GetString(key, def);
    }
    static void SetFloat(const std::string& key, float v) { SaveFile().SetFloat(key, v); }
    static float GetFloat(const std::string& key, float def = 0) { return SaveFile().GetFloat(key, def); }
    static void SetInt(const std::string& key, int v) { SaveFile().SetInt(key, v); }
    static int GetInt(const std::string& key, int def = 0) { return SaveFile().GetInt(key, def); }
    static void Save() { SaveFile().Save(); }

private:
    // Empty until SaveFile() is first called or a host sets its own. Shared ownership lets the
    // host keep a pointer to the file it passed in. Replacing it copies no values across.
    static inline std::shared_ptr<AntiBaseSaveFile> _saveFile;
};

// The module's named values; read through each time, never cached.
class AntiSaveDB {
public:
    // Flags are stored as 1 or 0. Anything but 1, including a missing key, reads as false, so
    // consent has to be given explicitly.
    static bool HasAgreePrivacy() { return GetInt("HasAgreePrivacy") == 1; }
    static void SetHasAgreePrivacy(bool v) { SetInt("HasAgreePrivacy", v ? 1 : 0); }
    // Written on successful registration; the ID number it came from is not stored.
    static std::string BirthDay() { return GetString("BirthDay"); }
    static void SetBirthDay(const std::string& v) { SetString("BirthDay", v); }
    static bool IsGuest() { return GetInt("IsGuest") == 1; }
    static void SetIsGuest(bool v) { SetInt("IsGuest", v ? 1 : 0); }
    // The date the play seconds belong to, as text. CheckDay() parses it, so it must be written in
    // the form AntiDate::ToString() gives.
    static std::string PlayDay() { return GetString("PlayDay"); }
    static void SetPlayDay(const std::string& v) { SetString("PlayDay", v); }
    // Kept apart from GuestPlaySeconds; PlayedSeconds() picks one of the two by guest status.
    static int PlaySeconds() { return GetInt("PlaySeconds"); }
    static void SetPlaySeconds(int v) { SetInt("PlaySeconds", v); }
    static int GuestPlaySeconds() { return GetInt("GuestPlaySeconds"); }
    static void SetGuestPlaySeconds(int v) { SetInt("GuestPlaySeconds", v); }
    // This and the week, month and year totals are zeroed by CheckPayDate() when their period
    // changes. They are only right for today after that call.
    static int PayAmount_Day() { return GetInt("PayAmount_Day"); }
    static void SetPayAmount_Day(int v) { SetInt("PayAmount_Day", v); }
    static int PayAmount_Week() { return GetInt("PayAmount_Week"); }
    static void SetPayAmount_Week(int v) { SetInt("PayAmount_Week", v); }
    static int PayAmount_Month() { return GetInt("PayAmount_Month"); }
    static void SetPayAmount_Month(int v) { SetInt("PayAmount_Month", v); }
    static int PayAmount_Year() { return GetInt("PayAmount_Year"); }
    static void SetPayAmount_Year(int v) { SetInt("PayAmount_Year", v); }
    // Has no period: the date check leaves it alone, and only CleanPayInfo() sets it back to 0.
    static int PayAmount_Permanent() { return GetInt("PayAmount_Permanent"); }
    static void SetPayAmount_Permanent(int v) { SetInt("PayAmount_Permanent", v); }
    // Together with PayMonth and PayYear, the date when the periods were last rolled over, not
    // that of the last payment. Unset parts read 0, which CheckPayDate() takes as an unknown date,
    // and it then starts the totals afresh.
    static int PayDay() { return GetInt("PayDay"); }
    static void SetPayDay(int v) { SetInt("PayDay", v); }
    // Holds the weekday of that last rollover, with Sunday as 0, and not a week number. The start
    // of a new week is worked out from the full date instead.
    static int PayWeek() { return GetInt("PayWeek"); }
    static void SetPayWeek(int v) { SetInt("PayWeek", v); }
    static int PayMonth() { return GetInt("PayMonth"); }
    static void SetPayMonth(int v) { SetInt("PayMonth", v); }
    static int PayYear() { return GetInt("PayYear"); }
    static void SetPayYear(int v) { SetInt("PayYear", v); }

    // The named values above all pass through these helpers, so a new one needs only a key of its
    // own. That key must not be used for another type, as both would share one entry.
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return AntiSaveSystem::GetString(key, def);
    }
    static void SetString(const std::string& key, const std::string& v) { AntiSaveSystem::SetString(key, v); }
    static int GetInt(const std::string& key, int def = 0) { return AntiSaveSystem::GetInt(key, def); }
    static void SetInt(const std::string& key, int v) { AntiSaveSystem::SetInt(key, v); }
    static float GetFloat(const std::string& key, float def = 0) { return AntiSaveSystem::GetFloat(key, def); }
    static void SetFloat(const std::string& key, float v) { AntiSaveSystem::SetFloat(key, v); }
    static void SaveNow() { AntiSaveSystem::Save(); }

    // Forgets the play time, guest flag and consent (no flush).
    static void CleanPlayInfo();
};
