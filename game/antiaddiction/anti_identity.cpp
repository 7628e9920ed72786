#include "game/antiaddiction/anti_addiction_system.h"

// The player's identity: registered or a guest, the age from the stored
// birthday.
#include "game/antiaddiction/anti_util.h"

bool AntiAddictionSystem::IsRegistered() { return IsGuest() || !AntiSaveDB::BirthDay().empty(); }

int AntiAddictionSystem::CurrentAge() {
    if (!IsRegistered()) return -1;
    return AntiUtil::GetAge(AntiSaveDB::BirthDay());
}

bool AntiAddictionSystem::IsAdult() {
    if (!IsRegistered() || IsGuest()) return false;
    return CurrentAge() > 17;
}

void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveSystem::Save();
}
