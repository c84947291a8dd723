#pragma once

// Small surfaces for tests: a memory context holding a bitmap made from
// letters, one letter a pixel, so that tables of expected pixels read as
// pictures.

#include "platform/Gdi.h"
#include "platform/detail/GdiObjects.h"

#include <QImage>

#include <string>
#include <vector>

namespace tesk::test {

// The colour that stands for a letter: distinct, never pure black.
inline win::COLORREF ColourOf(char letter) {
    if (letter == '.') return win::RGB(0x80, 0x80, 0x80);
    if (letter == '#') return 0; // black
    if (letter == 'W') return win::RGB(0xFF, 0xFF, 0xFF);
    return win::RGB(win::BYTE(letter * 3), win::BYTE(letter * 5 + 1), win::BYTE(letter * 7 + 2));
}

class Surface {
public:
    explicit Surface(const std::vector<std::string>& rows) {
        QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const win::COLORREF c = ColourOf(rows[std::size_t(y)][std::size_t(x)]);
                image.setPixel(x, y, qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
            }
        bitmap_ = platform::detail::CreateBitmapFromImage(image);
        dc_ = win::CreateCompatibleDC(win::HDC());
        old_ = win::SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        win::SelectObject(dc_, old_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    win::HDC dc() const { return dc_; }
    win::HBITMAP bitmap() const { return bitmap_; }

    // The surface as letters, given the letters that may appear.
    std::vector<std::string> Read(const std::string& alphabet, int width, int height) const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) row += LetterAt(alphabet, x, y);
            rows.push_back(row);
        }
        return rows;
    }

private:
    char LetterAt(const std::string& alphabet, int x, int y) const {
        const win::COLORREF c = win::GetPixel(dc_, x, y);
        for (char letter : alphabet)
            if (ColourOf(letter) == c) return letter;
        return '?';
    }

    using BYTE = win::BYTE;
    win::HBITMAP bitmap_;
    win::HBITMAP old_;
    win::HDC dc_;
};

} // namespace tesk::test
