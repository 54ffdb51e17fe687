#include "forms/About.h"

#include "forms/AboutLayout.h"
#include "platform/accessibility/Accessibility.h"

using namespace platform;

namespace {
// White ground, dark blue text and Arial for the box and whatever sets none of its own (OK).
Form& withBoxLook(Form& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    box.setPalette(palette);
    box.setFont(makeFont({Arial, 9.75}));
    return box;
}
} // namespace

About::About()
    : Form(tr("About"), 6120, 1800, CloseBox::Unloads), layout(withBoxLook(*this), aboutControls())
{
    auto& ok = layout.get<CommandButton>("Command1");
    connect(&ok, &CommandButton::clicked, this, [this] { Command1_Click(); });
    setFocusOrder({&ok});
    readAsDialog(*this, labelTexts(staticMetaObject.className(), aboutControls()));
}

void About::Command1_Click()
{
    Hide();
}
