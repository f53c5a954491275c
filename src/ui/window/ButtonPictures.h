#pragma once

// The pictures of the window's tool buttons, drawn in code at the 16 x 16
// size of a button glyph.

#include <QIcon>

QIcon RunPicture();        // green triangle pointing right
QIcon ClearPicture();      // black diagonal cross
QIcon OpenFolderPicture(); // opened folder
QIcon DiskettePicture();   // diskette
