/*
 * Splits text into paragraphs at line ends and breaks each paragraph at blanks, filling each line
 * as far as the width allows. WrappedText keeps the last result and lays the text out again only
 * when the text, font or width changes.
 */
#include "forms/text_wrap.h"

namespace forms {

namespace {

void wrapParagraph(const QString& text, const QFontMetrics& metrics, int width, QStringList& lines)
{
    // A paragraph that fits whole stays one line: measured once, not word by word.
    if (metrics.horizontalAdvance(text) <= width) {
        lines << text;
        return;
    }
    QString line;
    bool lineHasWord = false;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        int blanksEnd = i;
        while (blanksEnd < n && text[blanksEnd] == QLatin1Char(' '))
            ++blanksEnd;
        int wordEnd = blanksEnd;
        while (wordEnd < n && text[wordEnd] != QLatin1Char(' '))
            ++wordEnd;
        const QString blanks = text.mid(i, blanksEnd - i);
        const QString word = text.mid(blanksEnd, wordEnd - blanksEnd);
        if (word.isEmpty()) {  // trailing blanks: they belong to the line but never force a break
            line += blanks;
            break;
        }
        const QString candidate = line + blanks + word;
        // For "ab  cd ef" where only "ab  cd" fits: "ab" starts the line, "ab  cd" fits, "ab  cd
        // ef" does not, so "ab  cd" is emitted and "ef" starts the next line without its blank.
        if (lineHasWord && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
        lineHasWord = true;
        i = wordEnd;
    }
    lines << line;
}

}  // namespace

QStringList wrapText(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString normalised = text;
    // CR LF becomes LF first, so no CR is left at the end of a line. split keeps empty parts, so
    // "a\n\nb" gives three lines with an empty one between.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs)
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

const QStringList& WrappedText::lines(const QString& text, const QFont& font, int width)
{
    // width_ starts at -1, so the first call with any real width lays the text out. The returned
    // reference stays valid until a call with different input replaces lines_.
    if (width != width_ || text != text_ || font != font_) {
        lines_ = wrapText(text, QFontMetrics(font), width);
        text_ = text;
        font_ = font;
        width_ = width;
    }
    return lines_;
}

}  // namespace forms
