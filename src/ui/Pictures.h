#pragma once
// The program's pictures, painted at run time: switch and category
// indicators, limit and warning marks, the message box icons, the button
// icons and the window icon.

#include <QIcon>
#include <QPixmap>

#include "ui/MessageSink.h"

namespace quirlbax::ui {

enum class IndicatorState { On, Off, Mixed, Unavailable };

QPixmap IndicatorPixmap(IndicatorState state);
// The small orange mark beside a value whose limit is switched on.
QPixmap LimitPixmap();
// The yellow warning triangle.
QPixmap WarningPixmap();
QPixmap MessagePixmap(MessageKind kind);

enum class ButtonPicture { Start, Stop, Reset, Options, Quit, Find, Export, Copy };
QIcon ButtonIcon(ButtonPicture picture);
QIcon ApplicationIcon();

// Makes the drawn pictures (:/pictures/...) available; the library is linked
// statically, so its resources are registered on first use.
void LoadPictureResources();

}  // namespace quirlbax::ui
