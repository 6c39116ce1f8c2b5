/*
 * Converts between RTF text and a QTextDocument, and can also give the text as plain lines.
 * Reading has two stages: TReader walks the source once and fills a TModel of paragraphs and
 * tables, then TBuilder replays that model into the document through a cursor; PlainLines uses the
 * model alone. Text that does not start as RTF becomes one paragraph per line in the same model.
 * Writing is done by TWriter, which produces the body first because the font and colour tables of
 * the header are gathered on the way.
 */
#include "platform/gui/rtf.h"

#include "platform/core/codepage.h"

#include <QColor>
#include <map>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <limits>
#include <memory>

namespace rtf {

namespace {

constexpr QChar LineBreak = QChar(0x2028);
constexpr QChar Bullet = QChar(0x2022);

// ---------------------------------------------------------------- the model

struct TCharProps {
    int Font = -1;   // number in the font table; -1: the default font
    // Half points, so 24 is 12 pt. TWriter starts from the same number, and the two must agree,
    // because a size equal to the start is not written out.
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Color = 0;   // colour table index; 0: automatic
    int Back = 0;
    int VAlign = 0;   // 0 normal, 1 superscript, 2 subscript
    // Put joins neighbouring characters into one run when this holds, so a field added here splits
    // runs without further code.
    bool operator==(const TCharProps&) const = default;
};

struct TParaProps {
    int Align = 0;   // 0 left, 1 centre, 2 right, 3 justified
    // Left, right and first-line indent, then the space before and after; 20 twips are one point.
    int Li = 0, Ri = 0, Fi = 0, Sb = 0, Sa = 0;   // twips
    // The unit depends on SlMult. With it the value is in 240ths of a line, so 360 is one and a
    // half lines; without it the value is in twips, a negative one being an exact height and a
    // positive one a minimum.
    int Sl = 0;
    bool SlMult = false;
    bool InTable = false;
    int List = 0;   // QTextListFormat::Style, 0 for none
    int Level = 0;
    int Ls = 0;   // Word's list override number
};

struct TRun {
    QString Text;
    TCharProps C;
};

struct TPara {
    TParaProps P;
    TCharProps Mark;   // formatting of the paragraph mark
    QList<TRun> Runs;
    QString Text() const
    {
        QString t;
        for (const TRun& r : Runs)
            t += r.Text;
        return t;
    }
};

struct TCell {
    QList<TPara> Paras;
};

struct TRow {
    QList<TCell> Cells;
    // Right edges of the cells in twips, counted from one common origin. They are not widths:
    // PutTable takes the differences.
    QList<int> CellX;
};

struct TItem {
    // Selects the part in use: Rows when true, Para when false.
    bool IsTable = false;
    TPara Para;
    QList<TRow> Rows;
};

struct TModel {
    QMap<int, QString> FontNames;
    QMap<int, int> FontCharsets;
    // The position in the list is the number that \cf and \highlight refer to, so an entry without
    // a colour must still take its place.
    QList<QColor> Colors;
    int DefFont = 0;
    QList<TItem> Items;
};

// ---------------------------------------------------------------- code pages

QChar Decode1252(uchar b)
{
    // Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, so the table covers those 32 bytes
    // and other bytes keep their number. Unassigned positions give the replacement character
    // 0xFFFD.
    static const ushort high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    return b >= 0x80 && b < 0xA0 ? QChar(high[b - 0x80]) : QChar(ushort(b));
}

// The Windows code page of a font character set (0: the document's).
int CharsetCodePage(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 2: return 2;   // symbol
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    // Also reached by the 1 that Byte uses for a font without \fcharset, which sends such fonts to
    // the document's code page.
    default: return 0;
    }
}

// Turns one byte into one character. Two code pages and the symbol set are handled directly; for
// the others a Qt decoder is created on first use and kept for that code page.
class TByteDecoder {
public:
    QChar Decode(int codePage, uchar b)
    {
        if (b < 0x80)
            return QChar(ushort(b));
        switch (codePage) {
        case 1250: return codepage::DecodeAnsi(reinterpret_cast<const char*>(&b), 1).at(0);
        case 1252: return Decode1252(b);
        // The bullet is the one symbol that is translated; other bytes of a symbol font keep their
        // number.
        case 2: return b == 0xB7 ? Bullet : QChar(ushort(b));
        default: break;
        }
        auto& d = FDecoders[codePage];
        if (!d)
            d = std::make_unique<QStringDecoder>(QByteArray("windows-" + QByteArray::number(codePage)).constData());
        // Qt does not have a decoder for each name on each system. The ANSI decoding then stands
        // in, so that a character still comes out.
        if (!d->isValid())
            return codepage::DecodeAnsi(reinterpret_cast<const char*>(&b), 1).at(0);
        const QString s = d->decode(QByteArrayView(reinterpret_cast<const char*>(&b), 1));
        return s.isEmpty() ? QChar(0xFFFD) : s.at(0);
    }

private:
    std::map<int, std::unique_ptr<QStringDecoder>> FDecoders;
};

// ---------------------------------------------------------------- the reader

enum TDest { dNormal, dSkip, dFontTable, dColorTable, dListTable, dListOverride, dPn };

// The state that RTF ties to braces. Read copies the top entry at "{" and CloseGroup drops it at
// "}", so an inner group inherits formatting, destination and fallback count, and its own changes
// end with it.
struct TGroup {
    TCharProps C;
    TParaProps P;
    TDest Dest = dNormal;
    int Uc = 1;
};

// Read cuts the source into control words, symbols and characters. Word changes the top group or
// ends a structure, Char and Byte lead to Put, which grows Cur, and the End methods pass Cur on
// through Cell, Row and Table into M. An object serves one Read, as the model is moved out at the
// end, and the text is held by reference, so it must outlive the reader.
class TReader {
public:
    TReader(const QString& text, bool rawBytes) : S(text), RawBytes(rawBytes) {}

    TModel Read()
    {
        // The base entry. CloseGroup never removes it, so Top() is valid even for text outside
        // braces or after a surplus "}".
        Stack.append(TGroup{});
        const qsizetype n = S.size();
        qsizetype i = 0;
        bool groupStart = false;
        bool starred = false;
        while (i < n) {
            const QChar c = S.at(i);
            if (c == u'{') {
                Stack.append(Stack.last());
                // A destination word counts only at the head of its group, so this flag is cleared
                // by the first control word or character that follows.
                groupStart = true;
                starred = false;
                ++i;
                continue;
            }
            if (c == u'}') {
                CloseGroup();
                groupStart = starred = false;
                ++i;
                continue;
            }
            // Line ends in the source are mere layout; paragraphs come from \par. groupStart is
            // left as it is, so a "{" and its \fonttbl may stand on different lines.
            if (c == u'\r' || c == u'\n') {
                ++i;
                continue;
            }
            if (c != u'\\') {
                groupStart = false;
                // When the source came as bytes, a character in this range is an undecoded byte
                // and has to go through the font's code page. In Unicode text it is already the
                // right character.
                if (RawBytes && c.unicode() >= 0x80 && c.unicode() <= 0xFF)
                    Byte(uchar(c.unicode()));
                else
                    Char(c);
                ++i;
                continue;
            }
            ++i;
            if (i >= n)
                break;
            const QChar d = S.at(i);
            // A control word is a run of ASCII letters, an optional signed number and one space
            // that belongs to the word. For "\li720 text" the word is "li", the value 720, and
            // reading goes on at the "t"; a second space would be text.
            if (d.unicode() < 128 && d.isLetter()) {
                qsizetype j = i;
                while (j < n && S.at(j).unicode() < 128 && S.at(j).isLetter())
                    ++j;
                const QString word = S.mid(i, j - i);
                qsizetype k = j;
                if (k < n && (S.at(k) == u'-' || S.at(k).isDigit())) {
                    ++k;
                    while (k < n && S.at(k).isDigit())
                        ++k;
                }
                // A minus sign with no digit after it does not count as a number.
                const bool hasNum = k > j && S.at(k - 1).isDigit();
                const int value = hasNum ? ClampedNumber(QStringView(S).mid(j, k - j)) : 0;
                if (k < n && S.at(k) == u' ')
                    ++k;
                i = k;
                // Must come before any further parsing, since the bytes may contain braces and
                // backslashes that would upset the group stack. A negative count skips nothing,
                // and a count past the end stops at the end.
                if (word == QLatin1String("bin")) {
                    // binary data (a picture's bytes), never RFC text
                    i += qMin(qsizetype(qMax(0, value)), n - i);
                    groupStart = starred = false;
                    continue;
                }
                if (groupStart)
                    Destination(word, starred);
                groupStart = starred = false;
                Word(word, hasNum, value);
                continue;
            }
            ++i;
            if (d == u'*') {
                // groupStart stays set here, so the next word still reaches Destination, now
                // marked as starred.
                starred = groupStart;
                if (!starred)
                    Top().Dest = dSkip;
                continue;
            }
            groupStart = false;
            if (d == u'\'') {
                bool ok = false;
                const int b = S.mid(i, 2).toInt(&ok, 16);
                // Both positions are consumed even when they are not hex digits. The index may
                // pass the end, which the loop condition then catches.
                i += 2;
                if (ok)
                    Byte(uchar(b));
            } else if (d == u'\r' || d == u'\n') {
                // A backslash right before a line end means the same as \par.
                Word(QStringLiteral("par"), false, 0);
            } else if (d == u'~') {
                Char(QChar(0xA0));
            } else if (d == u'_') {
                Char(QChar(0x2011));
            } else if (d == u'\\' || d == u'{' || d == u'}') {
                Char(d);
            }
            // \- (optional hyphen), \| and the rest are dropped
        }
        // Groups still open at the end of a truncated source are closed the normal way, so a
        // pending font name or list setting is still taken over.
        while (Stack.size() > 1)
            CloseGroup();
        // The order follows the nesting: the last paragraph may belong to a cell, the cell to an
        // unfinished row, and the row to the table that is added last.
        if (!Cur.Runs.isEmpty())
            EndPara();
        if (!Cell.Paras.isEmpty() || !Row.Cells.isEmpty())
            EndRow();
        CloseTable();
        return std::move(M);
    }

private:
    TGroup& Top() { return Stack.last(); }

    // A control word's number, held within a range where the arithmetic on
    // it (twips, sums of cell edges, negation) cannot overflow.
    static int ClampedNumber(QStringView digits)
    {
        constexpr qint64 limit = 1 << 30;
        const bool negative = digits.startsWith(u'-');
        qint64 v = 0;
        // v is at most 2^30 before the multiplication, so the step fits in 64 bits, and a number
        // of any length stops at 1073741824.
        for (const QChar d : digits.mid(negative ? 1 : 0))
            v = qMin(limit, v * 10 + (d.unicode() - '0'));
        return int(negative ? -v : v);
    }

    void CloseGroup()
    {
        if (Stack.size() <= 1)
            return;
        const TGroup closed = Stack.takeLast();
        Fallback = 0;   // fallback characters do not reach past their group
        // The list settings describe the paragraph outside the \pn group and would be lost with
        // it, so they are handed to the enclosing group. Groups nested inside \pn are not its end
        // and hand over nothing.
        if (closed.Dest == dPn && Top().Dest != dPn) {
            Top().P.List = closed.P.List;
            Top().P.Level = closed.P.Level;
        }
        // Fonts usually sit in groups of their own inside the table. Leaving the table itself is
        // the last chance to store an entry that had no closing semicolon.
        if (closed.Dest == dFontTable && Top().Dest != dFontTable)
            CommitFont();
    }

    void Destination(const QString& w, bool starred)
    {
        // Groups whose content is not body text. Skipping reaches their inner groups too, because
        // these start as copies of the skipped one.
        static const QStringList skipped = {
            "stylesheet", "info",     "pict",      "object",    "header",     "headerl",  "headerr",
            "headerf",    "footer",   "footerl",   "footerr",   "footerf",    "footnote", "listtext",
            "pntext",     "fldinst",  "themedata", "colorschememapping", "latentstyles", "datastore",
            "xmlnstbl",   "rsidtbl",  "generator", "bkmkstart", "bkmkend",    "shp",      "nonshppict",
            "xe",         "tc",       "annotation", "atnid",    "atnauthor",  "mmathPr",  "filetbl",
            "revtbl",     "userprops", "docvar",   "pgdsctbl",  "fchars",     "lchars",   "keycode",
            "template",   "wgrffmtfilter", "defchp", "defpap",  "pnseclvl",   "ftnsep",   "aftnsep"};
        // The known names are tested before the star, so "{\*\pn" is read as list data while an
        // unknown starred group is skipped.
        if (w == QLatin1String("fonttbl"))
            Top().Dest = dFontTable;
        else if (w == QLatin1String("colortbl"))
            Top().Dest = dColorTable;
        else if (w == QLatin1String("listtable"))
            Top().Dest = dListTable;
        else if (w == QLatin1String("listoverridetable"))
            Top().Dest = dListOverride;
        else if (w == QLatin1String("pn"))
            Top().Dest = Top().Dest == dNormal ? dPn : Top().Dest;
        else if (starred || skipped.contains(w))
            Top().Dest = dSkip;
    }

    void CommitFont()
    {
        QString name = FontName.trimmed();
        if (name.endsWith(u';'))
            name.chop(1);
        // The first definition of a font number wins. FontNum is -1 after a commit, so the extra
        // calls at the next \f and at the end of the table store nothing.
        if (FontNum >= 0 && !M.FontNames.contains(FontNum))
            M.FontNames.insert(FontNum, name.trimmed());
        FontName.clear();
        FontNum = -1;
    }

    // Applies one control word to the top group. The destination decides which words mean
    // something; in body text most words change the group's formatting, while \par, \cell and \row
    // close what has been gathered. A word that matches nothing is ignored.
    void Word(const QString& w, bool has, int n)
    {
        TGroup& g = Top();
        switch (g.Dest) {
        case dSkip: return;
        case dFontTable:
            if (w == QLatin1String("f")) {
                // A new number means that the name of the previous font is complete, even without
                // a semicolon.
                CommitFont();
                FontNum = n;
            } else if (w == QLatin1String("fcharset") && FontNum >= 0) {
                M.FontCharsets.insert(FontNum, n);
            }
            return;
        case dColorTable:
            if (w == QLatin1String("red"))
                Red = n, HasColor = true;
            else if (w == QLatin1String("green"))
                Green = n, HasColor = true;
            else if (w == QLatin1String("blue"))
                Blue = n, HasColor = true;
            return;
        case dListTable:
            // The levels are gathered before their \listid is seen and stored under it then. Each
            // \listlevel adds an entry with format 0, which \levelnfc or \levelnfcn overwrites.
            if (w == QLatin1String("list"))
                Levels.clear();
            else if (w == QLatin1String("listlevel"))
                Levels.append(0);
            else if ((w == QLatin1String("levelnfc") || w == QLatin1String("levelnfcn")) && !Levels.isEmpty())
                Levels.last() = n;
            else if (w == QLatin1String("listid"))
                Lists.insert(n, Levels);
            return;
        case dListOverride:
            // The list id has to come before \ls, which ties the override number to the id read
            // last.
            if (w == QLatin1String("listid"))
                OverrideList = n;
            else if (w == QLatin1String("ls"))
                Overrides.insert(n, OverrideList);
            return;
        case dPn:
            if (w == QLatin1String("pnlvlblt"))
                g.P.List = QTextListFormat::ListDisc;
            else if (w == QLatin1String("pnlvlbody") || (w == QLatin1String("pnlvl") && has)) {
                // \pnlvl counts from 1 and Level from 0, so \pnlvl2 gives level 1.
                g.P.Level = w == QLatin1String("pnlvl") ? qMax(0, n - 1) : 0;
                // A number style already set, such as the one from \pnucrm, is kept; decimal fills
                // in for none or for a bullet.
                if (g.P.List == 0 || g.P.List == QTextListFormat::ListDisc)
                    g.P.List = QTextListFormat::ListDecimal;
            } else if (w == QLatin1String("pndec"))
                g.P.List = QTextListFormat::ListDecimal;
            else if (w == QLatin1String("pnlcltr"))
                g.P.List = QTextListFormat::ListLowerAlpha;
            else if (w == QLatin1String("pnucltr"))
                g.P.List = QTextListFormat::ListUpperAlpha;
            else if (w == QLatin1String("pnlcrm"))
                g.P.List = QTextListFormat::ListLowerRoman;
            else if (w == QLatin1String("pnucrm"))
                g.P.List = QTextListFormat::ListUpperRoman;
            return;
        case dNormal: break;
        }
        TCharProps& c = g.C;
        TParaProps& p = g.P;
        // A switch without a number is on: \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !has || n != 0;
        if (w == QLatin1String("par")) {
            EndPara();
        } else if (w == QLatin1String("line")) {
            Char(LineBreak);
        } else if (w == QLatin1String("tab")) {
            Char(u'\t');
        } else if (w == QLatin1String("u") && has) {
            Put(QChar(ushort(qBound(-32768, n, 65535) & 0xFFFF)));
            Fallback = g.Uc;
        } else if (w == QLatin1String("uc")) {
            g.Uc = qMax(0, n);
        } else if (w == QLatin1String("ansicpg")) {
            AnsiCp = n;
        } else if (w == QLatin1String("deff")) {
            M.DefFont = n;
        } else if (w == QLatin1String("plain")) {
            c = TCharProps{};
        } else if (w == QLatin1String("b")) {
            c.Bold = on;
        } else if (w == QLatin1String("i")) {
            c.Italic = on;
        } else if (w == QLatin1String("ul") || w == QLatin1String("uld") || w == QLatin1String("uldb") ||
                   w == QLatin1String("ulw") || w == QLatin1String("uldash") || w == QLatin1String("ulwave") ||
                   w == QLatin1String("ulth")) {
            c.Underline = on;
        } else if (w == QLatin1String("ulnone")) {
            c.Underline = false;
        } else if (w == QLatin1String("strike") || w == QLatin1String("striked")) {
            c.Strike = on;
        } else if (w == QLatin1String("f")) {
            c.Font = n;
        } else if (w == QLatin1String("fs")) {
            c.HalfPoints = n > 0 ? qMin(n, 3276) : 24;
        } else if (w == QLatin1String("cf")) {
            c.Color = n;
        } else if (w == QLatin1String("cb") || w == QLatin1String("highlight") || w == QLatin1String("chcbpat")) {
            c.Back = n;
        } else if (w == QLatin1String("super")) {
            c.VAlign = 1;
        } else if (w == QLatin1String("sub")) {
            c.VAlign = 2;
        } else if (w == QLatin1String("nosupersub")) {
            c.VAlign = 0;
        } else if (w == QLatin1String("pard")) {
            p = TParaProps{};
            // Lets EndCell tell an empty paragraph that was really opened from a bare \cell.
            CurOpened = true;
        } else if (w == QLatin1String("ql")) {
            p.Align = 0;
        } else if (w == QLatin1String("qc")) {
            p.Align = 1;
        } else if (w == QLatin1String("qr")) {
            p.Align = 2;
        } else if (w == QLatin1String("qj")) {
            p.Align = 3;
        } else if (w == QLatin1String("li")) {
            p.Li = n;
        } else if (w == QLatin1String("ri")) {
            p.Ri = n;
        } else if (w == QLatin1String("fi")) {
            p.Fi = n;
        } else if (w == QLatin1String("sb")) {
            p.Sb = n;
        } else if (w == QLatin1String("sa")) {
            p.Sa = n;
        } else if (w == QLatin1String("sl")) {
            p.Sl = n;
        } else if (w == QLatin1String("slmult")) {
            p.SlMult = n != 0;
        } else if (w == QLatin1String("intbl")) {
            p.InTable = true;
        } else if (w == QLatin1String("ls")) {
            p.Ls = n;
        } else if (w == QLatin1String("ilvl")) {
            p.Level = qBound(0, n, 8);
        } else if (w == QLatin1String("cell")) {
            EndCell();
        } else if (w == QLatin1String("row")) {
            EndRow();
        } else if (w == QLatin1String("trowd")) {
            // Edges are collected anew for each \trowd. A row without one reuses the edges of the
            // row before, which is why EndRow copies the list and does not move it.
            RowCellX.clear();
        } else if (w == QLatin1String("cellx")) {
            RowCellX.append(n);
        } else if (w == QLatin1String("bullet")) {
            Char(Bullet);
        } else if (w == QLatin1String("lquote")) {
            Char(QChar(0x2018));
        } else if (w == QLatin1String("rquote")) {
            Char(QChar(0x2019));
        } else if (w == QLatin1String("ldblquote")) {
            Char(QChar(0x201C));
        } else if (w == QLatin1String("rdblquote")) {
            Char(QChar(0x201D));
        } else if (w == QLatin1String("endash")) {
            Char(QChar(0x2013));
        } else if (w == QLatin1String("emdash")) {
            Char(QChar(0x2014));
        } else if (w == QLatin1String("enspace") || w == QLatin1String("emspace") || w == QLatin1String("qmspace")) {
            Char(u' ');
        }
    }

    // A character of the text (fallback characters after \u are dropped).
    void Char(QChar ch)
    {
        if (Fallback > 0) {
            --Fallback;
            return;
        }
        TGroup& g = Top();
        if (g.Dest == dFontTable) {
            FontName += ch;
            // The semicolon ends a font entry; CommitFont cuts it off the name.
            if (ch == u';')
                CommitFont();
            return;
        }
        if (g.Dest == dColorTable) {
            if (ch == u';') {
                // An entry with no component before its semicolon is the automatic colour and is
                // stored as an invalid QColor. A component above 255 also gives an invalid one,
                // which CharFormat leaves unset.
                M.Colors.append(HasColor ? QColor(Red, Green, Blue) : QColor());
                Red = Green = Blue = 0;
                HasColor = false;
            }
            return;
        }
        Put(ch);
    }

    void Byte(uchar b)
    {
        // A substitute written as \'3f counts as one character. It is counted here and not passed
        // on, so Char cannot count it again.
        if (Fallback > 0) {
            --Fallback;
            return;
        }
        // The font picks the code page: \fcharset238 leads to 1250. Without a usable character set
        // \ansicpg decides, and 1250 is taken if that is missing too.
        const int font = Top().C.Font < 0 ? M.DefFont : Top().C.Font;
        int cp = CharsetCodePage(M.FontCharsets.value(font, 1));
        if (cp == 0)
            cp = AnsiCp > 0 ? AnsiCp : 1250;
        Char(Decoder.Decode(cp, b));
    }

    void Put(QChar ch)
    {
        const TGroup& g = Top();
        // This one test keeps the text of skipped groups, list tables and \pn data out of the
        // document.
        if (g.Dest != dNormal)
            return;
        // Extends the last run while the formatting is unchanged, so a run is a stretch of equal
        // formatting and not a single character.
        if (!Cur.Runs.isEmpty() && Cur.Runs.last().C == g.C)
            Cur.Runs.last().Text += ch;
        else
            Cur.Runs.append(TRun{QString(ch), g.C});
    }

    // Closes the current paragraph and leaves Cur empty for the next. Paragraph formatting is read
    // here, at the paragraph mark, so a \qc anywhere before the \par applies to the whole
    // paragraph.
    TPara TakePara()
    {
        TPara p = std::move(Cur);
        Cur = TPara{};
        CurOpened = false;
        p.P = Top().P;
        p.Mark = Top().C;
        if (p.P.Ls > 0 && p.P.List == 0) {
            // Follows \ls to a list id, the id to its levels and \ilvl to a number format; a
            // format of 4 at that level gives lower-case letters. If a link is missing, the
            // default 23 ends up as a bullet. A style already set by \pn skips this.
            const QList<int> levels = Lists.value(Overrides.value(p.P.Ls, -1));
            const int nfc = levels.value(p.P.Level, 23);
            switch (nfc) {
            case 0: p.P.List = QTextListFormat::ListDecimal; break;
            case 1: p.P.List = QTextListFormat::ListUpperRoman; break;
            case 2: p.P.List = QTextListFormat::ListLowerRoman; break;
            case 3: p.P.List = QTextListFormat::ListUpperAlpha; break;
            case 4: p.P.List = QTextListFormat::ListLowerAlpha; break;
            // Format 255 means no number, so the paragraph stays outside any list.
            case 255: break;
            default: p.P.List = QTextListFormat::ListDisc; break;
            }
        }
        // "bullet, tab, text": a bullet item of a converter that writes no lists
        if (p.P.List == 0 && p.Text().startsWith(QString(Bullet) + u'\t')) {
            p.P.List = QTextListFormat::ListDisc;
            // The two characters may lie in different runs. With "•" in one run and a tab plus
            // text in the next, the first pass removes the whole first run and the second pass
            // takes the tab.
            int drop = 2;
            while (drop > 0 && !p.Runs.isEmpty()) {
                const int k = qMin(drop, int(p.Runs.first().Text.size()));
                p.Runs.first().Text.remove(0, k);
                drop -= k;
                if (p.Runs.first().Text.isEmpty())
                    p.Runs.removeFirst();
            }
        }
        return p;
    }

    void EndPara()
    {
        if (Top().Dest != dNormal)
            return;
        // Taken before EndRow is called below: EndRow looks at Cur, and would otherwise put this
        // paragraph's text into the last table cell.
        TPara p = TakePara();
        if (p.P.InTable) {
            Cell.Paras.append(std::move(p));
            return;
        }
        // A paragraph outside the table ends it, so a row still open is finished first.
        if (!Cell.Paras.isEmpty() || !Row.Cells.isEmpty())
            EndRow();
        CloseTable();
        M.Items.append(TItem{false, std::move(p), {}});
    }

    void EndCell()
    {
        // An empty paragraph opened with \pard before \cell is the cell's last
        // one; a bare \cell after \par (as converters write) adds none.
        if (!Cur.Runs.isEmpty() || CurOpened || Cell.Paras.isEmpty()) {
            TPara p = TakePara();
            // \cell makes the paragraph part of the table even if \intbl was not given.
            p.P.InTable = true;
            Cell.Paras.append(std::move(p));
        }
        Row.Cells.append(std::move(Cell));
        // A moved-from value is not sure to be empty, so the cell is reset explicitly; EndRow and
        // CloseTable do the same.
        Cell = TCell{};
    }

    void EndRow()
    {
        // Text after the last \cell still becomes a cell, so a row that was not finished properly
        // loses nothing.
        if (!Cell.Paras.isEmpty() || !Cur.Runs.isEmpty())
            EndCell();
        Row.CellX = RowCellX;
        Table.Rows.append(std::move(Row));
        Row = TRow{};
        Table.IsTable = true;
    }

    void CloseTable()
    {
        // Does nothing when no table is open, so EndPara can call it for each body paragraph. Rows
        // that follow one another stay in one table until then.
        if (!Table.IsTable)
            return;
        M.Items.append(std::move(Table));
        Table = TItem{};
    }

    const QString& S;
    const bool RawBytes;
    TModel M;
    QList<TGroup> Stack;
    TPara Cur;
    bool CurOpened = false;   // a \pard since the last paragraph ended
    TCell Cell;
    TRow Row;
    TItem Table;
    QList<int> RowCellX;
    int AnsiCp = 0;
    int Fallback = 0;
    int FontNum = -1;
    QString FontName;
    int Red = 0, Green = 0, Blue = 0;
    bool HasColor = false;
    QList<int> Levels;
    QMap<int, QList<int>> Lists;
    int OverrideList = -1;
    QMap<int, int> Overrides;
    TByteDecoder Decoder;
};

TModel ReadModel(const QString& text, bool rawBytes)
{
    if (IsRtf(text))
        return TReader(text, rawBytes).Read();
    // Plain text: one paragraph per line.
    TModel m;
    // "\r\n" comes first in the pattern, or a Windows line end would count as two breaks. A break
    // at the very end gives a last empty paragraph: "a\n" becomes "a" and an empty one.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        TItem item;
        if (!line.isEmpty())
            item.Para.Runs.append(TRun{line, TCharProps{}});
        m.Items.append(item);
    }
    return m;
}

// ---------------------------------------------------------------- the model into a document

class TBuilder {
public:
    // Holds the model by reference, so the model must outlive the builder.
    explicit TBuilder(const TModel& m) : M(m) {}

    void Build(QTextDocument* doc)
    {
        // A cleared document still has one empty block, which the first paragraph fills.
        doc->clear();
        QTextCursor c(doc);
        c.beginEditBlock();
        // True while the cursor stands in an empty block that the next paragraph should use
        // instead of adding one: at the start and after each table.
        bool fresh = true;
        QTextList* list = nullptr;
        for (const TItem& item : M.Items) {
            if (item.IsTable) {
                PutTable(c, fresh, item);
                // A list does not continue across a table; the next list paragraph starts a new
                // one.
                list = nullptr;
            } else {
                PutPara(c, fresh, item.Para, list);
            }
        }
        c.endEditBlock();
        // Filling the document sets its modified flag, but loading is not an edit by the user.
        doc->setModified(false);
    }

private:
    QTextCharFormat CharFormat(const TCharProps& p) const
    {
        QTextCharFormat f;
        // A font number missing from the table gives an empty name, and the family is then left to
        // the document's default.
        const QString family = M.FontNames.value(p.Font < 0 ? M.DefFont : p.Font);
        if (!family.isEmpty())
            f.setFontFamilies(QStringList{family});
        f.setFontPointSize(p.HalfPoints / 2.0);
        f.setFontWeight(p.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.Italic);
        f.setFontUnderline(p.Underline);
        f.setFontStrikeOut(p.Strike);
        // Index 0 is the automatic colour. That one, an index past the table and an invalid entry
        // leave the brush unset, so the default colour shows.
        if (p.Color > 0 && p.Color < M.Colors.size() && M.Colors.at(p.Color).isValid())
            f.setForeground(M.Colors.at(p.Color));
        if (p.Back > 0 && p.Back < M.Colors.size() && M.Colors.at(p.Back).isValid())
            f.setBackground(M.Colors.at(p.Back));
        if (p.VAlign == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (p.VAlign == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    static QTextBlockFormat BlockFormat(const TParaProps& p)
    {
        QTextBlockFormat f;
        static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        f.setAlignment(aligns[qBound(0, p.Align, 3)]);
        // Twips divided by 20 are points: 720 gives 36. Zero leaves the property unset.
        if (p.Li)
            f.setLeftMargin(p.Li / 20.0);
        if (p.Ri)
            f.setRightMargin(p.Ri / 20.0);
        if (p.Fi)
            f.setTextIndent(p.Fi / 20.0);
        if (p.Sb)
            f.setTopMargin(p.Sb / 20.0);
        if (p.Sa)
            f.setBottomMargin(p.Sa / 20.0);
        if (p.Sl != 0) {
            // With \slmult1 a value of 360 becomes 150 percent, and 240, plain single spacing, is
            // left out. Without it -280 is a fixed height of 14 and 280 a minimum of 14.
            if (p.SlMult && p.Sl > 0 && p.Sl != 240)
                f.setLineHeight(p.Sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
            else if (!p.SlMult && p.Sl < 0)
                f.setLineHeight(-p.Sl / 20.0, QTextBlockFormat::FixedHeight);
            else if (!p.SlMult)
                f.setLineHeight(p.Sl / 20.0, QTextBlockFormat::MinimumHeight);
        }
        return f;
    }

    void PutPara(QTextCursor& c, bool& fresh, const TPara& p, QTextList*& list)
    {
        const QTextBlockFormat bf = BlockFormat(p.P);
        const QTextCharFormat mark = CharFormat(p.Mark);
        // The first paragraph formats the block that is already there; inserting one would leave
        // an empty line above it.
        if (fresh) {
            c.setBlockFormat(bf);
            c.setBlockCharFormat(mark);
            fresh = false;
        } else {
            c.insertBlock(bf, mark);
        }
        for (const TRun& r : p.Runs)
            c.insertText(r.Text, CharFormat(r.C));
        if (p.P.List == 0) {
            // A paragraph without a mark ends the list, so numbering starts again after it.
            list = nullptr;
            return;
        }
        const QTextListFormat::Style style = QTextListFormat::Style(p.P.List);
        // Qt counts list indents from 1, the model counts levels from 0.
        const int indent = p.P.Level + 1;
        // Only the last list is remembered. A change of style or level starts a new one, and so
        // does the return to the outer level.
        if (list && list->format().style() == style && list->format().indent() == indent) {
            list->add(c.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(style);
            lf.setIndent(indent);
            list = c.createList(lf);
        }
    }

    void PutTable(QTextCursor& c, bool& fresh, const TItem& t)
    {
        int cols = 0;
        for (const TRow& r : t.Rows)
            cols = qMax(cols, int(r.Cells.size()));
        // Without a single cell there is nothing to insert, and fresh stays as it was for the next
        // paragraph.
        if (cols == 0)
            return;
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setCellPadding(2);
        tf.setCellSpacing(0);
        tf.setBorderCollapse(true);
        const QList<int>& cellx = t.Rows.first().CellX;
        // The first row sets the widths for the whole table, and only if it has an edge for each
        // column of the widest row; otherwise Qt sizes the columns.
        if (cellx.size() >= cols) {
            // Cell edges within a page's range (22 inches, in twips), so no
            // difference of two outside values overflows.
            constexpr int pageTwips = 31680;
            QList<QTextLength> widths;
            int prev = 0;
            for (int i = 0; i < cols; ++i) {
                const int edge = qBound(0, cellx.at(i), pageTwips);
                // Edges 1440 and 4320 give widths of 72 and 144 points. An edge that does not lie
                // beyond the previous one still yields one twip, so no width is zero or negative.
                widths << QTextLength(QTextLength::FixedLength, qMax(1, edge - prev) / 20.0);
                prev = edge;
            }
            tf.setColumnWidthConstraints(widths);
        }
        if (!fresh)
            c.movePosition(QTextCursor::EndOfBlock);
        QTextTable* table = c.insertTable(int(t.Rows.size()), cols, tf);
        for (int r = 0; r < t.Rows.size(); ++r) {
            const TRow& row = t.Rows.at(r);
            // A row shorter than the widest one leaves its remaining cells empty.
            for (int k = 0; k < row.Cells.size(); ++k) {
                QTextCursor cc = table->cellAt(r, k).firstCursorPosition();
                // Each new cell already holds one empty block, just like a cleared document.
                bool cellFresh = true;
                QTextList* list = nullptr;
                for (const TPara& p : row.Cells.at(k).Paras)
                    PutPara(cc, cellFresh, p, list);
            }
        }
        // Steps over the table's end into the block that Qt keeps behind it; the next paragraph
        // goes there.
        c.setPosition(table->lastPosition() + 1);
        fresh = true;
    }

    const TModel& M;
};

// ---------------------------------------------------------------- the writer

class TWriter {
public:
    // Fonts are numbered in the order of their first use, so the first
    // one is the default (\deff0).
    explicit TWriter(const QTextDocument* doc) : Doc(doc), Default(doc->defaultFont()) {}

    QString Write()
    {
        // Must run before the header is put together: it fills Fonts and Colors and sets
        // UsesSymbol along with Body.
        WriteFrame(Doc->rootFrame());
        QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl");
        for (int i = 0; i < Fonts.size(); ++i)
            out += QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(Escaped(Fonts.at(i)));
        // The Symbol font gets the number after the last text font, the same number that replaces
        // SymbolMark below.
        if (UsesSymbol)
            out += QStringLiteral("{\\f%1\\fnil\\fcharset2 Symbol;}").arg(Fonts.size());
        out += QStringLiteral("}\r\n");
        if (!Colors.isEmpty()) {
            // The leading semicolon is entry 0, the automatic colour, so real colours start at 1
            // as ColorIndex returns them.
            out += QStringLiteral("{\\colortbl ;");
            for (const QColor& c : Colors)
                out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
            out += QStringLiteral("}\r\n");
        }
        out += QStringLiteral("\\viewkind4\\uc1");
        out += Body;
        out += QStringLiteral("}\r\n");
        // the Symbol font's number is known only once every text font is
        out.replace(SymbolMark, QString::number(Fonts.size()));
        return out;
    }

private:
    // Stands for the Symbol font's number until the body is complete. Escaped writes control
    // characters as hex, so document text cannot bring this character into the body by itself.
    static constexpr QChar SymbolMark = QChar(0x01);

    QString Family(const QTextCharFormat& f) const
    {
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().isEmpty())
            return families.first();
        return Default.family();
    }

    int FontIndex(const QString& family)
    {
        int i = int(Fonts.indexOf(family));
        if (i < 0) {
            Fonts << family;
            i = int(Fonts.size()) - 1;
        }
        return i;
    }

    int ColorIndex(const QColor& c)
    {
        const QColor rgb = c.toRgb();
        // Compared as plain RGB, so equal colours share an entry however they were specified, and
        // transparency plays no part.
        for (int i = 0; i < Colors.size(); ++i)
            if (Colors.at(i).rgb() == rgb.rgb())
                return i + 1;
        Colors << rgb;
        return int(Colors.size());
    }

    // Not const: looking up the font and the colours adds them to the tables when they are new.
    TCharProps Props(const QTextCharFormat& f)
    {
        TCharProps p;
        p.Font = FontIndex(Family(f));
        // A format that does not set a size, weight or slant takes it from the document's default
        // font. A size of 10.5 becomes 21 half points, and one that is not positive, as with fonts
        // sized in pixels, becomes 24.
        const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : Default.pointSizeF();
        p.HalfPoints = pt > 0 ? qRound(pt * 2) : 24;
        p.Bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : Default.bold();
        p.Italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : Default.italic();
        p.Underline = f.fontUnderline();
        p.Strike = f.fontStrikeOut();
        if (f.foreground().style() != Qt::NoBrush)
            p.Color = ColorIndex(f.foreground().color());
        if (f.background().style() != Qt::NoBrush)
            p.Back = ColorIndex(f.background().color());
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            p.VAlign = 1;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            p.VAlign = 2;
        return p;
    }

    void Ctl(const QString& word)
    {
        Body += word;
        // A letter or digit right after a control word would be read as part of it. The space is
        // left to Text, because a backslash or brace ends the word as well.
        NeedSpace = true;
    }
    void Ctl(const char* word, int n) { Ctl(QLatin1String(word) + QString::number(n)); }
    void Flag(const char* word, bool on) { Ctl(on ? QString::fromLatin1(word) : QLatin1String(word) + u'0'); }

    // Writes only what differs from the formatting in force and then remembers the new state. C
    // lives on between paragraphs, since \pard resets paragraph formatting but not character
    // formatting.
    void SetChar(const TCharProps& p)
    {
        if (p.Font != C.Font)
            Ctl("\\f", p.Font);
        if (p.HalfPoints != C.HalfPoints)
            Ctl("\\fs", p.HalfPoints);
        if (p.Bold != C.Bold)
            Flag("\\b", p.Bold);
        if (p.Italic != C.Italic)
            Flag("\\i", p.Italic);
        if (p.Underline != C.Underline)
            Ctl(p.Underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone"));
        if (p.Strike != C.Strike)
            Flag("\\strike", p.Strike);
        if (p.Color != C.Color)
            Ctl("\\cf", p.Color);
        if (p.Back != C.Back)
            Ctl("\\highlight", p.Back);
        if (p.VAlign != C.VAlign)
            Ctl(p.VAlign == 1 ? QStringLiteral("\\super") : p.VAlign == 2 ? QStringLiteral("\\sub")
                                                                           : QStringLiteral("\\nosupersub"));
        C = p;
    }

    static QString Escaped(const QString& s)
    {
        QString out;
        for (const QChar ch : s) {
            const ushort u = ch.unicode();
            // These three characters have a meaning in RTF and get a backslash before them.
            if (ch == u'\\' || ch == u'{' || ch == u'}') {
                out += u'\\';
                out += ch;
            } else if (u >= 0x20 && u < 0x80) {
                out += ch;
            } else if (u < 0x20) {
                // Two hex digits, padded with a zero, because the reader takes exactly two after
                // \'.
                out += QStringLiteral("\\'%1").arg(u, 2, 16, QLatin1Char('0'));
            } else if (codepage::IsAnsiRepresentable(QString(ch))) {
                const uchar b = uchar(codepage::EncodeAnsi(QString(ch)).at(0));
                out += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
            } else {
                // The number is written as signed 16 bits, so code unit 0xFFFD would appear as -3;
                // Word masks it back. A character outside the basic plane goes out as two such
                // units.
                out += QStringLiteral("\\u%1?").arg(short(u));
            }
        }
        return out;
    }

    void Text(const QString& s)
    {
        for (const QChar ch : s) {
            if (ch == u'\t') {
                Ctl(QStringLiteral("\\tab"));
            } else if (ch == LineBreak || ch == QChar(QChar::LineSeparator)) {
                Ctl(QStringLiteral("\\line"));
            } else if (ch == QChar(0xA0)) {
                // \~ is a control symbol that ends by itself, so no space is needed after it.
                Body += QStringLiteral("\\~");
                NeedSpace = false;
            } else {
                const QString e = Escaped(QString(ch));
                if (e.isEmpty())
                    continue;
                // The space ends the pending control word and is dropped by the reader. If the
                // text itself starts with a space, two are written and one survives.
                if (NeedSpace && e.at(0) != u'\\')
                    Body += u' ';
                Body += e;
                NeedSpace = false;
            }
        }
    }

    // Walks the frame in document order. Tables get their own writer, while other child frames are
    // flattened into the surrounding text.
    void WriteFrame(const QTextFrame* frame)
    {
        for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    WriteTable(table);
                else
                    WriteFrame(child);
                continue;
            }
            const QTextBlock b = it.currentBlock();
            // the empty block Qt always keeps after a table at the end of a frame
            QTextFrame::iterator next = it;
            ++next;
            // Only an empty block at the very end of the frame is left out, so an empty paragraph
            // followed by more text is kept.
            if (next.atEnd() && b.length() <= 1 && PreviousIsTable(b))
                continue;
            WriteBlock(b, false);
            Body += QStringLiteral("\\par\r\n");
            NeedSpace = false;
        }
    }

    static bool PreviousIsTable(const QTextBlock& b)
    {
        const QTextBlock prev = b.previous();
        // The previous block sits in the table's last cell. The frames must also differ, or a
        // block within that same cell would count as following the table.
        return prev.isValid() && qobject_cast<QTextTable*>(QTextCursor(prev).currentFrame()) != nullptr &&
               QTextCursor(b).currentFrame() != QTextCursor(prev).currentFrame();
    }

    // Writes the paragraph without its ending, because the body closes it with \par and a table
    // cell with \par or \cell.
    void WriteBlock(const QTextBlock& b, bool inTable)
    {
        const QTextBlockFormat f = b.blockFormat();
        Ctl(QStringLiteral("\\pard"));
        if (inTable)
            Ctl(QStringLiteral("\\intbl"));
        // Left alignment is not written, as \pard has already restored it.
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            Ctl(QStringLiteral("\\qc"));
        else if (a & Qt::AlignRight)
            Ctl(QStringLiteral("\\qr"));
        else if (a & Qt::AlignJustify)
            Ctl(QStringLiteral("\\qj"));
        // Points back to twips, the reverse of BlockFormat. Values that round to zero are left out
        // for the same reason as left alignment.
        auto twips = [](double v) { return qRound(v * 20); };
        if (twips(f.leftMargin()))
            Ctl("\\li", twips(f.leftMargin()));
        if (twips(f.rightMargin()))
            Ctl("\\ri", twips(f.rightMargin()));
        if (twips(f.textIndent()))
            Ctl("\\fi", twips(f.textIndent()));
        if (twips(f.topMargin()))
            Ctl("\\sb", twips(f.topMargin()));
        if (twips(f.bottomMargin()))
            Ctl("\\sa", twips(f.bottomMargin()));
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            if (qRound(f.lineHeight()) != 100) {
                // 150 percent becomes 360 with \slmult1, and 100 percent is the default and not
                // written. A fixed height is stored as a negative number, which is how BlockFormat
                // tells it from a minimum.
                Ctl("\\sl", qRound(f.lineHeight() * 240 / 100));
                Ctl(QStringLiteral("\\slmult1"));
            }
            break;
        case QTextBlockFormat::FixedHeight:
            Ctl("\\sl", -twips(f.lineHeight()));
            Ctl(QStringLiteral("\\slmult0"));
            break;
        case QTextBlockFormat::MinimumHeight:
            Ctl("\\sl", twips(f.lineHeight()));
            Ctl(QStringLiteral("\\slmult0"));
            break;
        default: break;
        }
        if (QTextList* list = b.textList())
            WriteListMark(list, b);
        bool any = false;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            QString text = frag.text();
            // Qt stands this character in for an embedded object such as an image; it is not text.
            text.remove(QChar::ObjectReplacementCharacter);
            SetChar(Props(frag.charFormat()));
            Text(text);
            any = true;
        }
        // An empty paragraph has no fragment, so its font and size are taken from the block and
        // keep the line's height.
        if (!any)
            SetChar(Props(b.charFormat()));
    }

    void WriteListMark(QTextList* list, const QTextBlock& b)
    {
        const QTextListFormat::Style style = list->format().style();
        if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
            style == QTextListFormat::ListSquare) {
            UsesSymbol = true;
            // The bullet is written twice: as visible text in \pntext for readers that do not know
            // \pn, and as list data in \pn. TReader skips the first and uses the second.
            Body += QStringLiteral("{\\pntext\\f") + SymbolMark + QStringLiteral("\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf") +
                    SymbolMark + QStringLiteral("\\pnindent0{\\pntxtb\\'b7}}");
        } else {
            QString kind = QStringLiteral("\\pndec");
            if (style == QTextListFormat::ListLowerAlpha)
                kind = QStringLiteral("\\pnlcltr");
            else if (style == QTextListFormat::ListUpperAlpha)
                kind = QStringLiteral("\\pnucltr");
            else if (style == QTextListFormat::ListLowerRoman)
                kind = QStringLiteral("\\pnlcrm");
            else if (style == QTextListFormat::ListUpperRoman)
                kind = QStringLiteral("\\pnucrm");
            QString mark = list->itemText(b);
            // The font choice stays inside the braces, so the state remembered in C still holds
            // after the mark.
            Body += QStringLiteral("{\\pntext\\f0 ") + Escaped(mark) + QStringLiteral("\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1") +
                    kind + QStringLiteral("{\\pntxta.}}");
        }
        NeedSpace = false;
    }

    void WriteTable(QTextTable* table)
    {
        const QTextTableFormat tf = table->format();
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        const int cols = table->columns();
        // Widths within a page each (22 inches, in twips), summed in 64 bits.
        constexpr double pageTwips = 31680;
        QList<int> cellx;
        qint64 x = 0;
        for (int k = 0; k < cols; ++k) {
            // Columns without a width of their own share 9360 twips evenly: three of them end at
            // 3120, 6240 and 9360. A column of 25 percent gets 2340.
            double w = 9360.0 / cols;
            if (k < widths.size()) {
                const QTextLength& l = widths.at(k);
                if (l.type() == QTextLength::FixedLength)
                    w = l.rawValue() * 20;
                else if (l.type() == QTextLength::PercentageLength)
                    w = l.rawValue() * 9360 / 100;
            }
            // \cellx wants edges, not widths, so the widths are summed. Each is held within its
            // range before the addition.
            x += qRound64(qBound(0.0, w, pageTwips));
            cellx << int(qMin<qint64>(x, std::numeric_limits<int>::max()));
        }
        for (int r = 0; r < table->rows(); ++r) {
            Ctl(QStringLiteral("\\trowd"));
            Ctl(QStringLiteral("\\trgaph108"));
            // The row definition, with an edge for each cell, has to come before the content of
            // the cells.
            for (int k = 0; k < cols; ++k)
                Ctl("\\cellx", cellx.at(k));
            for (int k = 0; k < cols; ++k) {
                const QTextTableCell cell = table->cellAt(r, k);
                bool first = true;
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock b = it.currentBlock();
                    // The iterator gives an invalid block where it stands on a child frame.
                    if (!b.isValid())
                        continue;
                    if (!first) {
                        // \par stands between the paragraphs of a cell and not after the last,
                        // which \cell ends. The \pard of each block lets EndCell keep an empty
                        // last paragraph.
                        Body += QStringLiteral("\\par");
                        NeedSpace = true;
                    }
                    WriteBlock(b, true);
                    first = false;
                }
                Ctl(QStringLiteral("\\cell"));
            }
            Ctl(QStringLiteral("\\row"));
            Body += QStringLiteral("\r\n");
            NeedSpace = false;
        }
    }

    const QTextDocument* Doc;
    const QFont Default;
    QStringList Fonts;
    QList<QColor> Colors;
    bool UsesSymbol = false;
    // Font 0 at 12 pt, the state in which a reader begins with \deff0, so text in that format
    // needs no \f or \fs.
    TCharProps C{0, 24};
    QString Body;
    bool NeedSpace = false;

};

QStringList ParaLines(const TPara& p)
{
    // An empty paragraph gives one empty line, not an empty list.
    return p.Text().split(LineBreak);
}

}  // namespace

bool IsRtf(const QString& text)
{
    qsizetype i = 0;
    // White space before the opening brace does not stop the text from being recognised.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return QStringView(text).mid(i).startsWith(QLatin1String("{\\rtf"));
}

void ReadRtf(const QString& text, QTextDocument* doc)
{
    const TModel m = ReadModel(text, false);
    TBuilder(m).Build(doc);
}

void ReadRtfBytes(const QByteArray& bytes, QTextDocument* doc)
{
    // Latin-1 maps each byte to the character of the same number, so nothing is lost, and the flag
    // tells the reader to decode the bytes by font later.
    const TModel m = ReadModel(QString::fromLatin1(bytes), true);
    TBuilder(m).Build(doc);
}

void InsertRtf(QTextCursor& cursor, const QString& text)
{
    // The text is built in a document of its own first, because Build clears its target and would
    // wipe the one being edited.
    QTextDocument tmp;
    ReadRtf(text, &tmp);
    cursor.insertFragment(QTextDocumentFragment(&tmp));
}

QString WriteRtf(const QTextDocument* doc)
{
    return TWriter(doc).Write();
}

QStringList PlainLines(const QString& text)
{
    // No QTextDocument is created here; the model is enough.
    const TModel m = ReadModel(text, false);
    QStringList lines;
    for (const TItem& item : m.Items) {
        if (!item.IsTable) {
            // A \line inside a paragraph also starts a new line in the result.
            lines << ParaLines(item.Para);
            continue;
        }
        for (const TRow& row : item.Rows) {
            QStringList cells;
            for (const TCell& cell : row.Cells) {
                QStringList paras;
                for (const TPara& p : cell.Paras)
                    paras << p.Text();
                // A table row must stay on one line, so the paragraphs of a cell are joined with
                // spaces and the cells with tabs.
                cells << paras.join(u' ');
            }
            lines << cells.join(u'\t');
        }
    }
    return lines;
}

}  // namespace rtf
