/*
 * Prepares one entry for each hall style on loading, and from the start on switches the entries'
 * objects by name whenever a style is chosen.
 */
#include "Game/Core/Style/CustomizationHandler.h"

namespace cafe
{

REGISTER_TYPE(CustomizationHandler);

void CustomizationHandler::OnLoaded()
{
    // With three styles and two entries, the list becomes three named entries without objects.
    if (!CafeConfig || Configure || Objects.size() == CafeConfig->hallDatas.size())
        return;
    Configure = true;
    Objects.clear();
    for (const HallData& style : CafeConfig->hallDatas)
        Objects.push_back({{}, style.Name});
}

void CustomizationHandler::OnStart()
{
    OnChangeStyle.Subscribe(*this, [this](const std::string& name) { SetTargetStyle(name); });
}

void CustomizationHandler::SetTargetStyle(std::string_view name) const
{
    for (const CustomObjects& entry : Objects)
    {
        // Blank entries have no object yet.
        if (entry.obj)
            entry.obj->SetActive(entry.name == name);
    }
}

} // namespace cafe
