/*
 * Fills a tab with rows of text about the program and the device. `Refresh` drops the old rows and
 * calls `Create` for each fact, which copies the row template, sets both texts and remembers the
 * copy. `Clear` relies on that list to know which rows to discard.
 */
#include "PlinkardTools/MobileDebugger/Overlay/Infos.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Diagnostics.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/Widgets/Discard.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(InfoGroupUI);
REGISTER_TYPE(Infos);

void InfoGroupUI::Describe(TypeBuilder<InfoGroupUI>& type)
{
    type.Field("InfoNameText", &InfoGroupUI::InfoNameText).With(Required{});
    type.Field("InfoValueText", &InfoGroupUI::InfoValueText).With(Required{});
}

void Infos::Describe(TypeBuilder<Infos>& type)
{
    type.Field("RowTemplate", &Infos::_rowTemplate).With(Required{});
    // With none, the rows keep the default font.
    type.Field("font", &Infos::_font).With(Optional{});
}

void Infos::Refresh()
{
    // `Create` only appends, so without this each visit to the tab would add a second set of rows.
    Clear();
    Create("ProductName", Application::ProductName());
    Create("ProductVersion", Application::Version());
    Create("ProductID", Application::Identifier());
    Create("BuildGUID", Diagnostics::BuildId());
    Create("Company", Application::CompanyName());
    Create("Target Frame Rate", std::to_string(Application::TargetFrameRate()));
    Create("Internet Reachability", EnumName(Diagnostics::InternetReachability()));
    Create("DeviceID", Diagnostics::DeviceId());
    Create("Platform", EnumName(Application::GetPlatform()));
    Create("EngineVersion", Application::EngineVersion());
    Create("PLINKARDBUILD", "Softlaunch");
}

Ref<InfoGroupUI> Infos::Create(std::string_view name, std::string_view value)
{
    const Ref<InfoGroupUI> row = Instantiate(_rowTemplate, GetTransform());
    // Activating the copy lets the template itself stay inactive in the scene.
    row->GetSceneObject().SetActive(true);
    row->InfoNameText->SetFont(_font);
    row->InfoNameText->SetText(name);
    row->InfoValueText->SetFont(_font);
    row->InfoValueText->SetText(value);
    return _groups.emplace_back(row);
}

void Infos::Clear()
{
    // The list is emptied before the first row is discarded, so it holds no row that is on its way
    // out.
    for (const Ref<InfoGroupUI>& row : std::exchange(_groups, {}))
        Discard(*row);
}

} // namespace PlinkardTools::MobileDebugger
