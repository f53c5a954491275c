#pragma once

// The drawing surface of the chart image: font, brush and pen kept from one
// call to the next, and the few primitives the chart draws with. Lines,
// rectangles and polygons are set pixel by pixel (no antialiasing), so that
// every pixel lands exactly where the chart computes it; text goes through
// QPainter with an unsmoothed font.
//
// Coordinates and font sizes are logical pixels. A picture with a device
// pixel ratio above 1 (a high-density screen) is drawn at its own
// resolution: every length is multiplied by the ratio, while lines and
// outlines stay one device pixel wide, so that they stay fine and sharp.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Screen resolution assumed for point sizes: pixels = points * 96 / 72.
inline constexpr int CanvasPixelsPerInch = 96;

// Length of the face-name field of a font description, terminating zero included.
inline constexpr int FontFaceSize = 32;

// Character set value meaning "the default one".
inline constexpr std::uint8_t DefaultCharSet = 1;

// A logical font description from which the canvas makes a font. A positive
// Height asks for that cell height in pixels, a negative one for that
// character (em) height. Escapement is in tenths of a degree, counter-clockwise.
struct TLogFont {
    int Height = 0;
    int Width = 0;
    int Escapement = 0;
    int Orientation = 0;
    int Weight = 0;
    std::uint8_t Italic = 0;
    std::uint8_t Underline = 0;
    std::uint8_t StrikeOut = 0;
    std::uint8_t CharSet = 0;
    std::uint8_t OutPrecision = 0;
    std::uint8_t ClipPrecision = 0;
    std::uint8_t Quality = 0;
    std::uint8_t PitchAndFamily = 0;
    char16_t FaceName[FontFaceSize] = {};
};

enum class TBrushStyle { Solid, Clear };

struct TDevicePoint;

class TCanvas {
public:
    // Draws on picture, which must outlive the canvas.
    explicit TCanvas(QImage& image);

    // Font. Setting the style, face, size or height makes a new upright font
    // from the current values; the colour is kept apart and changes nothing else.
    QColor FontColor() const { return fontColor; }
    void SetFontColor(const QColor& color) { fontColor = color; }
    bool FontBold() const { return fontBold; }
    void SetFontBold(bool bold);
    QString FontName() const { return fontName; }
    void SetFontName(const QString& name);
    int FontSize() const; // points
    void SetFontSize(int points);
    int FontHeight() const { return fontHeight; } // pixels, sign as in TLogFont
    void SetFontHeight(int height);
    // Tenths of a degree of the font made by SetFontFromDescription; 0 when upright.
    int FontEscapement() const { return fontEscapement; }
    // Replaces the font by one made from the description (face, height,
    // weight, escapement); the colour stays.
    void SetFontFromDescription(const TLogFont& description);

    QColor BrushColor() const { return brushColor; }
    void SetBrushColor(const QColor& color) { brushColor = color; }
    TBrushStyle BrushStyle() const { return brushStyle; }
    void SetBrushStyle(TBrushStyle style) { brushStyle = style; }
    QColor PenColor() const { return penColor; }
    void SetPenColor(const QColor& color) { penColor = color; }

    // Fills columns left .. right - 1 and rows top .. bottom - 1 with the
    // brush (nothing under a clear brush); no outline.
    void FillRect(int left, int top, int right, int bottom);
    // (x, y) is the upper left corner of the text cell in the text's own
    // direction; under a solid brush the cell is filled first. The pen
    // position moves to the end of the text, as after a line.
    void TextOut(int x, int y, const QString& text);
    int TextHeight(const QString& text) const;
    int TextWidth(const QString& text) const;
    // The logical pixels the text's glyphs would set if drawn at (0, 0) in
    // the current font and direction, at the picture's ratio (a logical
    // pixel counts when any of its device pixels is set); empty for no ink.
    QRect TextInk(const QString& text) const;

    QPoint PenPos() const { return penPos; }
    void MoveTo(int x, int y);
    // Line with the pen from the pen position to (x, y), the end pixel
    // itself not drawn; the pen position moves to (x, y).
    void LineTo(int x, int y);
    // Outline with the pen, inside filled with the brush; covers columns
    // x1 .. x2 - 1 and rows y1 .. y2 - 1.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Closed outline through all points, inside filled with the brush by
    // the alternate (even-odd) rule.
    void Polygon(const std::vector<QPoint>& points);

    // Called after every drawing operation, so that the image's owner can repaint.
    void SetOnChange(std::function<void()> handler) { onChange = std::move(handler); }

    // The Qt font that text is drawn with, for inspection.
    QFont CurrentFont() const { return font; }

    // The picture's size in logical pixels: its pixels over its device pixel ratio.
    QSize LogicalSize() const;

private:
    void MakeFont(int escapement);
    void PaintText(QImage& target, QPoint origin, const QString& text, bool withCell) const;
    void Changed();
    // Logical lengths and points in the picture's device pixels.
    long long Device(int length) const;
    TDevicePoint Device(QPoint point) const;

    QImage* picture;
    std::function<void()> onChange;

    QColor fontColor = Qt::black;
    bool fontBold = false;
    QString fontName = QStringLiteral("Tahoma");
    int fontHeight = 0;
    int fontEscapement = 0;
    QFont font;

    QColor brushColor = Qt::white;
    TBrushStyle brushStyle = TBrushStyle::Solid;
    QColor penColor = Qt::black;
    QPoint penPos;
};
