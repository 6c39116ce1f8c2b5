#include "platform/report/internal/qrexpr.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qrexpr {

struct TNode {
    // nChain: a left-associative run of binary operators of one level,
    // Ops[i] joining Args[i + 1] to what the operands before it gave.
    enum TKind { nLiteral, nField, nUnary, nChain, nCall } Kind = nLiteral;
    QVariant Value;              // literal
    QString Name;                // field: "ds.field" or "field"; call: function; op
    std::vector<std::unique_ptr<TNode>> Args;
    QStringList Ops;
    int AggIndex = -1;
};

namespace {

class TParser {
public:
    TParser(const QString& text, int& aggs) : FText(text), FAggs(aggs) {}
    std::unique_ptr<TNode> Parse(QString& error)
    {
        try {
            Next();
            auto n = ParseOr();
            if (FTok != tEnd)
                throw QStringLiteral("Váratlan szöveg a kifejezésben: %1").arg(FTokText);
            return n;
        } catch (const QString& e) {
            error = e;
            return nullptr;
        }
    }

private:
    enum TTok { tEnd, tNum, tStr, tIdent, tOp, tLParen, tRParen, tComma };
    void Next()
    {
        while (FPos < FText.size() && FText.at(FPos).isSpace())
            ++FPos;
        FTokText.clear();
        if (FPos >= FText.size()) {
            FTok = tEnd;
            return;
        }
        const QChar c = FText.at(FPos);
        if (c.isDigit()) {
            int start = FPos;
            while (FPos < FText.size() && (FText.at(FPos).isDigit() || FText.at(FPos) == QLatin1Char('.')))
                ++FPos;
            FTokText = FText.mid(start, FPos - start);
            FTok = tNum;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ++FPos;
            while (FPos < FText.size()) {
                if (FText.at(FPos) == c) {
                    if (FPos + 1 < FText.size() && FText.at(FPos + 1) == c) {
                        FTokText += c;
                        FPos += 2;
                        continue;
                    }
                    break;
                }
                FTokText += FText.at(FPos++);
            }
            if (FPos >= FText.size())
                throw QStringLiteral("Lezáratlan szöveg a kifejezésben!");
            ++FPos;
            FTok = tStr;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int start = FPos;
            while (FPos < FText.size()
                   && (FText.at(FPos).isLetterOrNumber() || FText.at(FPos) == QLatin1Char('_')
                       || FText.at(FPos) == QLatin1Char('.')))
                ++FPos;
            FTokText = FText.mid(start, FPos - start);
            FTok = tIdent;
        } else if (c == QLatin1Char('(')) {
            ++FPos; FTok = tLParen;
        } else if (c == QLatin1Char(')')) {
            ++FPos; FTok = tRParen;
        } else if (c == QLatin1Char(',')) {
            ++FPos; FTok = tComma;
        } else {
            static const char* ops[] = {"<=", ">=", "<>", "=", "<", ">", "+", "-", "*", "/"};
            for (const char* op : ops) {
                const QLatin1String s(op);
                if (FText.mid(FPos, s.size()) == s) {
                    FTokText = s;
                    FPos += int(s.size());
                    FTok = tOp;
                    return;
                }
            }
            throw QStringLiteral("Érvénytelen karakter a kifejezésben: %1").arg(c);
        }
    }
    bool IsWord(const char* w) const
    {
        return FTok == tIdent && FTokText.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    // One level of left-associative binary operators (words such as and,
    // or, or symbols) as one chain node, so that a long run makes no deep
    // tree.
    template <class TNext>
    std::unique_ptr<TNode> ParseLevel(std::initializer_list<const char*> ops, bool words, TNext next)
    {
        auto a = (this->*next)();
        std::unique_ptr<TNode> chain;
        for (;;) {
            QString op;
            for (const char* o : ops)
                if (words ? IsWord(o) : (FTok == tOp && FTokText == QLatin1String(o)))
                    op = QString::fromLatin1(o);
            if (op.isEmpty())
                return chain ? std::move(chain) : std::move(a);
            if (!chain) {
                chain = std::make_unique<TNode>();
                chain->Kind = TNode::nChain;
                chain->Args.push_back(std::move(a));
            }
            Next();
            chain->Ops.append(op);
            chain->Args.push_back((this->*next)());
        }
    }
    // Parentheses, not, unary minus and function arguments each nest one
    // level deeper; parsing and evaluation recurse once per level.
    class TNesting {
    public:
        explicit TNesting(TParser& p) : FParser(p)
        {
            if (++FParser.FDepth > MaxNesting)
                throw QStringLiteral("Túl mély egymásba ágyazás a kifejezésben (legfeljebb %1 szint)!").arg(MaxNesting);
        }
        ~TNesting() { --FParser.FDepth; }
        TNesting(const TNesting&) = delete;
        TNesting& operator=(const TNesting&) = delete;

    private:
        TParser& FParser;
    };
    std::unique_ptr<TNode> ParseOr() { return ParseLevel({"or"}, true, &TParser::ParseAnd); }
    std::unique_ptr<TNode> ParseAnd() { return ParseLevel({"and"}, true, &TParser::ParseNot); }
    std::unique_ptr<TNode> ParseNot()
    {
        if (IsWord("not")) {
            Next();
            const TNesting nesting(*this);
            auto n = std::make_unique<TNode>();
            n->Kind = TNode::nUnary;
            n->Name = QStringLiteral("not");
            n->Args.push_back(ParseNot());
            return n;
        }
        return ParseCompare();
    }
    std::unique_ptr<TNode> ParseCompare()
    {
        return ParseLevel({"=", "<>", "<", ">", "<=", ">="}, false, &TParser::ParseAdd);
    }
    std::unique_ptr<TNode> ParseAdd() { return ParseLevel({"+", "-"}, false, &TParser::ParseMul); }
    std::unique_ptr<TNode> ParseMul() { return ParseLevel({"*", "/"}, false, &TParser::ParseUnary); }
    std::unique_ptr<TNode> ParseUnary()
    {
        if (FTok == tOp && FTokText == QLatin1String("-")) {
            Next();
            const TNesting nesting(*this);
            auto n = std::make_unique<TNode>();
            n->Kind = TNode::nUnary;
            n->Name = QStringLiteral("-");
            n->Args.push_back(ParseUnary());
            return n;
        }
        return ParsePrimary();
    }
    std::unique_ptr<TNode> ParsePrimary()
    {
        auto n = std::make_unique<TNode>();
        if (FTok == tNum) {
            n->Value = FTokText.toDouble();
            Next();
        } else if (FTok == tStr) {
            n->Value = FTokText;
            Next();
        } else if (FTok == tLParen) {
            Next();
            const TNesting nesting(*this);
            n = ParseOr();
            if (FTok != tRParen)
                throw QStringLiteral("Hiányzó zárójel a kifejezésben!");
            Next();
        } else if (FTok == tIdent) {
            const QString name = FTokText;
            Next();
            const QString upper = name.toUpper();
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
                n->Value = upper == QLatin1String("TRUE");
            } else if (FTok == tLParen || upper == QLatin1String("COUNT")
                       || upper == QLatin1String("PAGENUMBER") || upper == QLatin1String("DATE")
                       || upper == QLatin1String("TIME")) {
                n->Kind = TNode::nCall;
                n->Name = upper;
                if (FTok == tLParen) {
                    Next();
                    const TNesting nesting(*this);
                    if (FTok != tRParen) {
                        n->Args.push_back(ParseOr());
                        while (FTok == tComma) {
                            Next();
                            n->Args.push_back(ParseOr());
                        }
                    }
                    if (FTok != tRParen)
                        throw QStringLiteral("Hiányzó zárójel a kifejezésben!");
                    Next();
                }
                static const QStringList aggs = {QStringLiteral("SUM"), QStringLiteral("COUNT"),
                                                 QStringLiteral("MIN"), QStringLiteral("MAX"),
                                                 QStringLiteral("AVERAGE")};
                if (aggs.contains(upper))
                    n->AggIndex = FAggs++;
            } else {
                n->Kind = TNode::nField;
                n->Name = name;
            }
        } else {
            throw QStringLiteral("Hiányos kifejezés!");
        }
        return n;
    }

    static constexpr int MaxNesting = 256;
    QString FText;
    int FPos = 0;
    TTok FTok = tEnd;
    QString FTokText;
    int& FAggs;
    int FDepth = 0;
};

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString ToText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble());
    if (v.typeId() == QMetaType::QDateTime)
        return DateToStr(QDateTimeToDateTime(v.toDateTime()));
    return v.toString();
}

int Compare(const QVariant& a, const QVariant& b)
{
    if (IsNumber(a) && IsNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(ToText(a), ToText(b));
}

}  // namespace

TDataSet* ResolveDataSet(TQuickRep* report, TQRBand* band, const QString& dataSetName)
{
    // The candidates in order: the band's own, its sub-detail's, its group's
    // master's, the report's, the sub-details', the data texts'. The first
    // one (of the name, when named) is the answer: the walk stops there, so
    // a band of the report's own data set never walks every control.
    QList<TDataSet*> seen;
    TDataSet* found = nullptr;
    auto add = [&](TDataSet* ds) {
        if (found || !ds || seen.contains(ds))
            return;
        seen.append(ds);
        if (dataSetName.isEmpty() || ds->Name().compare(dataSetName, Qt::CaseInsensitive) == 0)
            found = ds;
    };
    if (band) {
        if (auto* sub = qobject_cast<TQRSubDetail*>(band))
            add(sub->DataSet());
        for (TQRBand* b : report->Bands())
            if (auto* sub = qobject_cast<TQRSubDetail*>(b))
                if (sub->HeaderBand == band || sub->FooterBand == band)
                    add(sub->DataSet());
        if (auto* g = qobject_cast<TQRGroup*>(band); g && g->Master)
            add(g->Master->DataSet());
    }
    add(report->DataSet());
    if (found)
        return found;
    for (TQRBand* b : report->Bands())
        if (auto* sub = qobject_cast<TQRSubDetail*>(b))
            add(sub->DataSet());
    if (found)
        return found;
    for (TQRPrintable* c : report->AllControls())
        if (auto* t = qobject_cast<TQRDBText*>(c))
            add(t->DataSet());
    return found;
}

static QVariant FieldValue(TExpression::TContext& ctx, const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString dsName = dot > 0 ? name.left(dot) : QString();
    const QString field = dot > 0 ? name.mid(dot + 1) : name;
    if (!ctx.Report)
        return {};
    TField* f = nullptr;
    if (dsName.isEmpty()) {
        // The first data set that has the field, the band's own first.
        TDataSet* first = ResolveDataSet(ctx.Report, ctx.Band, QString());
        if (first)
            f = first->FindField(field);
        if (!f) {
            for (TQRBand* b : ctx.Report->Bands())
                if (auto* sub = qobject_cast<TQRSubDetail*>(b); sub && sub->DataSet())
                    if ((f = sub->DataSet()->FindField(field)))
                        break;
        }
        if (!f && ctx.Report->DataSet())
            f = ctx.Report->DataSet()->FindField(field);
    } else if (TDataSet* ds = ResolveDataSet(ctx.Report, ctx.Band, dsName)) {
        f = ds->FindField(field);
    }
    if (!f)
        throw Exception(QStringLiteral("Ismeretlen mező a kifejezésben: %1").arg(name));
    if (f->IsNull())
        return {};
    if (IsNumericType(f->DataType()))
        return f->AsFloat();
    if (f->DataType() == ftBoolean)
        return f->AsBoolean();
    return f->AsString();
}

static QVariant Binary(const QString& op, const QVariant& a, const QVariant& b)
{
    if (op == QLatin1String("+")) {
        if (IsNumber(a) && IsNumber(b))
            return a.toDouble() + b.toDouble();
        return ToText(a) + ToText(b);
    }
    if (op == QLatin1String("-"))
        return a.toDouble() - b.toDouble();
    if (op == QLatin1String("*"))
        return a.toDouble() * b.toDouble();
    if (op == QLatin1String("/"))
        return b.toDouble() == 0 ? QVariant(0.0) : QVariant(a.toDouble() / b.toDouble());
    const int c = Compare(a, b);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

// COPY(s, from, count), 1-based: from and count clamped to the text before
// they become indexes; a negative count takes the rest.
static QString CopyText(const QString& s, double from, double count)
{
    const double len = double(s.size());
    if (std::isnan(from))
        from = 1;
    const qsizetype f = qsizetype(std::clamp(from - 1, 0.0, len));
    if (std::isnan(count))
        count = 0;
    return count < 0 ? s.mid(f) : s.mid(f, qsizetype(std::min(count, len)));
}

static QVariant Eval(const TNode& n, TExpression::TContext& ctx)
{
    switch (n.Kind) {
    case TNode::nLiteral:
        return n.Value;
    case TNode::nField:
        return FieldValue(ctx, n.Name);
    case TNode::nUnary: {
        const QVariant v = Eval(*n.Args[0], ctx);
        if (n.Name == QLatin1String("not"))
            return !v.toBool();
        return -v.toDouble();
    }
    case TNode::nChain: {
        const QString& first = n.Ops.first();
        if (first == QLatin1String("and") || first == QLatin1String("or")) {
            // One word per chain; evaluated left to right, stopping at the
            // first operand that decides.
            const bool orChain = first == QLatin1String("or");
            for (const auto& a : n.Args)
                if (Eval(*a, ctx).toBool() == orChain)
                    return orChain;
            return !orChain;
        }
        QVariant a = Eval(*n.Args[0], ctx);
        for (qsizetype i = 0; i < n.Ops.size(); ++i)
            a = Binary(n.Ops.at(i), a, Eval(*n.Args[size_t(i) + 1], ctx));
        return a;
    }
    case TNode::nCall: {
        const QString& f = n.Name;
        if (n.AggIndex >= 0) {
            if (!ctx.Aggs)
                return {};
            if (int(ctx.Aggs->size()) <= n.AggIndex)
                ctx.Aggs->resize(size_t(n.AggIndex + 1));
            TExpression::TAggState& st = (*ctx.Aggs)[size_t(n.AggIndex)];
            if (ctx.Accumulating) {
                const double v = n.Args.empty() ? 0 : Eval(*n.Args[0], ctx).toDouble();
                if (st.Count == 0 || v < st.Min)
                    st.Min = v;
                if (st.Count == 0 || v > st.Max)
                    st.Max = v;
                st.Sum += v;
                ++st.Count;
                return {};
            }
            if (f == QLatin1String("SUM"))
                return st.Sum;
            if (f == QLatin1String("COUNT"))
                return double(st.Count);
            if (f == QLatin1String("MIN"))
                return st.Min;
            if (f == QLatin1String("MAX"))
                return st.Max;
            return st.Count ? st.Sum / st.Count : 0.0;
        }
        auto arg = [&](int i) { return i < int(n.Args.size()) ? Eval(*n.Args[size_t(i)], ctx) : QVariant(); };
        if (f == QLatin1String("IF"))
            return arg(0).toBool() ? arg(1) : arg(2);
        if (f == QLatin1String("STR"))
            return ToText(arg(0));
        if (f == QLatin1String("UPPER"))
            return ToText(arg(0)).toUpper();
        if (f == QLatin1String("LOWER"))
            return ToText(arg(0)).toLower();
        if (f == QLatin1String("COPY"))
            return CopyText(ToText(arg(0)), arg(1).toDouble(), arg(2).toDouble());
        if (f == QLatin1String("PAGENUMBER"))
            return double(ctx.PageNumber);
        if (f == QLatin1String("DATE"))
            return DateToStr(Now());
        if (f == QLatin1String("TIME"))
            return TimeToStr(Now());
        throw Exception(QStringLiteral("Ismeretlen függvény a kifejezésben: %1").arg(f));
    }
    }
    return {};
}

TExpression::TExpression(const QString& text)
{
    TParser parser(text, FAggregates);
    FRoot = parser.Parse(FError);
}

TExpression::~TExpression() = default;
TExpression::TExpression(TExpression&&) noexcept = default;
TExpression& TExpression::operator=(TExpression&&) noexcept = default;

QVariant TExpression::Evaluate(TContext& ctx) const
{
    if (!FRoot)
        throw Exception(FError);
    return Eval(*FRoot, ctx);
}

}  // namespace qrexpr
