/*
 * Registers gameManager's members by text name, so that authored data and name-based calls can
 * reach them. Describe is a template whose body lives in this source file, and ENG_COMPONENT at
 * the end names the class for registration where that body is visible. Names used at run time must
 * match the ones here: Start asks for the routines "_SaveData" and "_IE" by string.
 */
#include "game/core/game_manager.h"

// The manager's authored fields, methods and routines, registered where
// every type they name is known (the save component among them).
#include "engine/objects/registry.h"
#include "engine/render/texture.h"
#include "game/save/saving.h"

template <class B> void gameManager::Describe(B& b) {
    // An authored value isn't always the one in play: Start overwrites _canClick, _ControlType,
    // _ItemBig, _ItemsOn, _SaveLoadOn, _sceneNum and _itemList, so what the data gave them is gone
    // once it has run. _language is set again there too, through Changelanguage.
    b.field("_banshu", &gameManager::_banshu)
        .field("quiteWindow", &gameManager::quiteWindow)
        .field("_gamePauseWindow", &gameManager::_gamePauseWindow)
        .field("uIWindows", &gameManager::uIWindows)
        .field("gameUI", &gameManager::gameUI)
        .field("antiParent", &gameManager::antiParent)
        .field("quitWindowShow", &gameManager::quitWindowShow)
        .field("_isGoogle", &gameManager::_isGoogle)
        .field("_isTest", &gameManager::_isTest)
        .field("saving", &gameManager::saving)
        .field("savingBlock", &gameManager::savingBlock)
        .field("_language", &gameManager::_language)
        .field("_ControlType", &gameManager::_ControlType)
        .field("_mouseImage", &gameManager::_mouseImage)
        .field("_mouseImage1", &gameManager::_mouseImage1)
        .field("_mouseImage_point_1", &gameManager::_mouseImage_point_1)
        .field("_mouseImage_point_2", &gameManager::_mouseImage_point_2)
        .field("_mouseImage_point_3", &gameManager::_mouseImage_point_3)
        .field("_mouseImage_look", &gameManager::_mouseImage_look)
        .field("_playerName", &gameManager::_playerName)
        .field("_playerCanMove", &gameManager::_playerCanMove)
        .field("_ItemsOn", &gameManager::_ItemsOn)
        .field("_SaveLoadOn", &gameManager::_SaveLoadOn)
        .field("_ItemBig", &gameManager::_ItemBig)
        .field("_pauseOn", &gameManager::_pauseOn)
        .field("_quiteGameOn", &gameManager::_quiteGameOn)
        .field("_playerScale", &gameManager::_playerScale)
        .field("_sceneNum", &gameManager::_sceneNum)
        .field("_nexteName", &gameManager::_nexteName)
        .field("_doorNum", &gameManager::_doorNum)
        .field("_front", &gameManager::_front)
        .field("_playerSpeed", &gameManager::_playerSpeed)
        .field("_playerAction", &gameManager::_playerAction)
        .field("_PlayerAutoLayer", &gameManager::_PlayerAutoLayer)
        .field("_itemList", &gameManager::_itemList)
        .field("_canClick", &gameManager::_canClick);
    // The odd spellings are part of the registered names. Correcting a string such as "ChangScene"
    // without also changing the data or calls that use it breaks the lookup.
    b.method("ChangScene", &gameManager::ChangScene)
        .method("Quit", &gameManager::Quit)
        .method("OpenPauseMenu", &gameManager::OpenPauseMenu)
        .method("ShowQuiteWindows", &gameManager::ShowQuiteWindows)
        .method("CloseQuiteWindows", &gameManager::CloseQuiteWindows)
        .method("QuiteWindowsActiveControl", &gameManager::QuiteWindowsActiveControl)
        .method("Changelanguage", &gameManager::Changelanguage)
        .method("_mouseTohand", &gameManager::_mouseTohand)
        .method("_mouseBack", &gameManager::_mouseBack)
        .method("_mouseChangeToLook", &gameManager::_mouseChangeToLook)
        .method("UnlockTrophy", &gameManager::UnlockTrophy)
        .method("_GM", &gameManager::_GM)
        .method("_delete", &gameManager::_delete)
        .method("_v_canClick", &gameManager::_v_canClick);
    // Coroutines are registered apart from plain methods: _SaveData loops without end and waits
    // five seconds between passes, so it has to be started as a routine, as Start does.
    b.routine("_SaveData", &gameManager::_SaveData)
        .routine("_IE", &gameManager::_IE)
        .routine("_IEmouse", &gameManager::_IEmouse)
        .routine("_IEtipsOn", &gameManager::_IEtipsOn);
}
ENG_COMPONENT(gameManager)
