// Owners of the handles the window layer creates, so that no DeleteObject or
// ImageList_Destroy is forgotten on an error path.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <type_traits>

struct GdiObjectDeleter
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct ImageListDeleter
{
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using ImageListHandle = std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, ImageListDeleter>;
