#pragma once

#include <QIcon>

// The program icon.
QIcon mainIcon();
// The close button's glyph: normal and disabled image, olive transparent.
QIcon closeGlyph();
