/*
 * Holds the cafe's name and colour as observable properties backed by a record in a binary file.
 * The constructor loads that record, or starts a default one with the sign's colour, and gives
 * both properties their first values from it. Later changes of either property are copied into the
 * record and saved.
 */
#include "Game/Core/Services/CafeNamingService.h"

#include "Engine/Storage/BinaryFiles.h"
#include "Game/Core/LevelController/MainGameMode.h"
#include "Game/Core/Props/TextGenerator3D.h"

namespace cafe
{

// The record must stay declared before the two properties, which are initialised from it.
CafeNamingService::CafeNamingService(MainGameMode& levelContext)
    : _saveDataInstance(Load(levelContext.TextGenerator3D->GetColor())), _cafeNameChanged(_saveDataInstance.CafeName),
      _cafeNameColorChanged(_saveDataInstance.TextColor)
{
    _cafeNameChanged.Subscribe(*this, [this](const std::string& name) {
        _saveDataInstance.CafeName = name;
        _saveDataInstance.IsNameSetted = true;
        Save();
    });
    _cafeNameColorChanged.Subscribe(*this, [this](Color color) {
        _saveDataInstance.TextColor = color;
        Save();
    });
}

void CafeNamingService::CanShowWindow()
{
    _saveDataInstance.CanShowWindow = true;
    Save();
}

void CafeNamingService::ChangeCafeName(std::string name, Color color)
{
    // Recorded first, so that the save set off by the new name carries the colour too.
    _saveDataInstance.TextColor = color;
    _cafeNameChanged.Set(std::move(name));
}

CafeNamingService::Data CafeNamingService::Load(Color signColor)
{
    try
    {
        if (BinaryFiles::Exists(SAVE_FILE_NAME))
            return BinaryFiles::Read<Data>(SAVE_FILE_NAME);
    }
    catch (const DataError& error)
    {
        Log::Error("The cafe's name cannot be read: {}", error.what());
        // Left in place, the unreadable file would be overwritten by the next Save.
        Files::SetAside(BinaryFiles::PathOf(SAVE_FILE_NAME));
    }
    return {.TextColor = signColor};
}

void CafeNamingService::Save() const
{
    // This runs as every level is built, and a full disk must not keep the player out.
    try
    {
        BinaryFiles::Write(SAVE_FILE_NAME, _saveDataInstance);
    }
    catch (const std::system_error& error)
    {
        Log::Error("The cafe's name cannot be saved: {}", error.what());
    }
}

} // namespace cafe
