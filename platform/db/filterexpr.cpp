/*
 * Turns the text of a filter expression into a syntax tree once and then evaluates that tree
 * against the current record of a data set. TParser pulls tokens from TLexer one at a time and
 * builds TNode objects, raising EDatabaseError on bad syntax. Bind then looks up the named fields
 * and stores pointers to them in the tree, which must happen before Evaluate if the expression
 * names a field. Eval walks the tree and passes TValue results upward, with Null standing for an
 * unknown outcome. Evaluate reduces the final value to a bool, so an unknown result counts as
 * false.
 */
#include "platform/db/filterexpr.h"

#include "platform/core/codepage.h"
#include "platform/core/sysutils.h"
#include "platform/db/internal/dbintern.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dbintern {

namespace {

enum class TTok { End, Number, String, Name, LParen, RParen, Comma, Op };

struct TToken {
    TTok Kind = TTok::End;
    QString Text;      // name, string, operator (upper-cased words for keywords)
    double Number = 0;
    int Pos = 0;
};

// Raises without a component, so the message gets no "Name: " prefix; the parser knows no data
// set. BindNode calls DatabaseError itself because it has one to name.
[[noreturn]] void ExprError(const QString& message) { DatabaseError(message); }

QString Describe(const TToken& t)
{
    switch (t.Kind) {
    case TTok::End: return QStringLiteral("end of expression");
    case TTok::String: return QLatin1Char('\'') + t.Text + QLatin1Char('\'');
    default: return t.Text;
    }
}

// Hands out tokens with one token of lookahead: Cur is the token not yet consumed, and Advance
// replaces it. The text is held by reference, so it must outlive the lexer, and a reference
// obtained from Cur shows the next token after Advance.
class TLexer {
public:
    // Reads the first token at once, so Cur is valid from the start. P and C already have their
    // initial values when this body runs.
    explicit TLexer(const QString& s) : S(s) { Advance(); }
    const TToken& Cur() const { return C; }
    void Advance() { C = Read(); }

private:
    TToken Read()
    {
        while (P < S.size() && S.at(P).isSpace())
            ++P;
        TToken t;
        t.Pos = int(P);
        // At the end of the text the token keeps its default kind End. Further calls to Advance
        // give End again, so the parser can look at Cur without checking the length.
        if (P >= S.size())
            return t;
        const QChar ch = S.at(P);
        // Either quote character opens a string, and the same one must close it. The other kind is
        // ordinary text inside, so "it's" needs no doubling.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const QChar q = ch;
            ++P;
            QString v;
            for (;;) {
                if (P >= S.size())
                    ExprError(QStringLiteral("Unterminated string constant"));
                // A doubled quote stands for one quote character and does not end the string:
                // 'O''Brien' gives O'Brien.
                if (S.at(P) == q) {
                    if (P + 1 < S.size() && S.at(P + 1) == q) {
                        v += q;
                        P += 2;
                        continue;
                    }
                    ++P;
                    break;
                }
                v += S.at(P++);
            }
            t.Kind = TTok::String;
            t.Text = v;
            return t;
        }
        // Brackets allow names that a plain word cannot hold, such as [Order Date]. The text up to
        // the first ']' is taken as it stands, spaces included, so a name cannot contain ']'
        // itself.
        if (ch == QLatin1Char('[')) {
            const qsizetype e = S.indexOf(QLatin1Char(']'), P + 1);
            if (e < 0)
                ExprError(QStringLiteral("Unterminated field name"));
            t.Kind = TTok::Name;
            t.Text = S.mid(P + 1, e - P - 1);
            P = e + 1;
            return t;
        }
        // A leading point starts a number only when a digit follows, so .5 is accepted while a
        // lone point ends in the invalid character error. A sign is not part of the number; Unary
        // handles it.
        if (ch.isDigit() || (ch == QLatin1Char('.') && P + 1 < S.size() && S.at(P + 1).isDigit())) {
            qsizetype b = P;
            while (P < S.size() && (S.at(P).isDigit() || S.at(P) == QLatin1Char('.')))
                ++P;
            if (P < S.size() && (S.at(P) == QLatin1Char('e') || S.at(P) == QLatin1Char('E'))) {
                // The exponent is looked at through q first, and P moves only when a digit really
                // follows. In 2e+5 the whole text is the number; in 2em the number ends after the
                // 2 and "em" becomes a name token.
                qsizetype q = P + 1;
                if (q < S.size() && (S.at(q) == QLatin1Char('+') || S.at(q) == QLatin1Char('-')))
                    ++q;
                if (q < S.size() && S.at(q).isDigit()) {
                    P = q;
                    while (P < S.size() && S.at(P).isDigit())
                        ++P;
                }
            }
            bool ok = false;
            t.Number = S.mid(b, P - b).toDouble(&ok);
            if (!ok)
                ExprError(QStringLiteral("Invalid number in filter expression: %1").arg(S.mid(b, P - b)));
            t.Kind = TTok::Number;
            t.Text = S.mid(b, P - b);
            return t;
        }
        if (ch.isLetter() || ch == QLatin1Char('_')) {
            qsizetype b = P;
            while (P < S.size() && (S.at(P).isLetterOrNumber() || S.at(P) == QLatin1Char('_') || S.at(P) == QLatin1Char('$')))
                ++P;
            t.Kind = TTok::Name;
            t.Text = S.mid(b, P - b);
            return t;
        }
        // Steps over the character before the switch, so the two-character operators below find
        // their second character at P.
        ++P;
        switch (ch.unicode()) {
        case '(': t.Kind = TTok::LParen; t.Text = QStringLiteral("("); return t;
        case ')': t.Kind = TTok::RParen; t.Text = QStringLiteral(")"); return t;
        case ',': t.Kind = TTok::Comma; t.Text = QStringLiteral(","); return t;
        case '=': case '+': case '-': case '*': case '/':
            t.Kind = TTok::Op;
            t.Text = QString(ch);
            return t;
        case '<':
            t.Kind = TTok::Op;
            if (P < S.size() && (S.at(P) == QLatin1Char('=') || S.at(P) == QLatin1Char('>'))) {
                t.Text = QString(ch) + S.at(P);
                ++P;
            } else {
                t.Text = QStringLiteral("<");
            }
            return t;
        case '>':
            t.Kind = TTok::Op;
            if (P < S.size() && S.at(P) == QLatin1Char('=')) {
                t.Text = QStringLiteral(">=");
                ++P;
            } else {
                t.Text = QStringLiteral(">");
            }
            return t;
        case '!':
            // The spelling != is stored as <>, so the parser and EvalCmp have a single form of
            // "not equal" to handle. A '!' without '=' falls through to the error.
            if (P < S.size() && S.at(P) == QLatin1Char('=')) {
                ++P;
                t.Kind = TTok::Op;
                t.Text = QStringLiteral("<>");
                return t;
            }
            break;
        default:
            break;
        }
        ExprError(QStringLiteral("Invalid filter expression character: '%1'").arg(ch));
    }

    const QString& S;
    qsizetype P = 0;
    TToken C;
};

// Keywords have no token kind of their own: they arrive as names and are recognised where the
// grammar expects them, in any letter case. A quoted 'and' is a String token and so is never taken
// for the operator.
bool IsWord(const TToken& t, const char* word)
{
    return t.Kind == TTok::Name && t.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Values while evaluating.
struct TValue {
    enum TKind { Null, Bool, Num, Text, Date } Kind = Null;
    bool B = false;
    double N = 0;
    QString S;
    bool Wildcard = false;   // a string literal ending in '*'
};

// One operation or operand of the tree. The order of Kids carries meaning: Cmp and Like hold the
// left and right side, In holds the tested value followed by the list items, and Func holds its
// arguments in order. Eval indexes Kids without checks and relies on the parser having supplied
// enough of them.
struct TFilterExpr::TNode {
    enum TType { Const, Field, Not, And, Or, Cmp, IsNull, Like, In, Arith, Neg, Func } Type = Const;
    QString Op;           // comparison operator, function name
    QStringList Ops;      // arithmetic operators between the kids
    QString Name;         // field name
    const TField* FieldRef = nullptr;
    TValue Constant;
    bool Negated = false; // is not null, not like, not in
    std::vector<std::unique_ptr<TNode>> Kids;
};

namespace {

using TNode = TFilterExpr::TNode;
using TNodePtr = std::unique_ptr<TNode>;

TNodePtr Make(TNode::TType type)
{
    auto n = std::make_unique<TNode>();
    n->Type = type;
    return n;
}

// Recursive descent with one method per precedence level. From loosest to tightest these are or,
// and, not, comparison, plus and minus, times and divide, unary minus, primary. Each method leaves
// the lexer on the first token it did not use.
class TParser {
public:
    explicit TParser(const QString& text) : L(text) {}

    TNodePtr ParseAll()
    {
        if (L.Cur().Kind == TTok::End)
            ExprError(QStringLiteral("Expression expected but end of expression found"));
        TNodePtr n = Or();
        // The grammar stops at the first token that cannot continue the expression, so leftovers
        // are detected here. In a = b = c the comparison takes a = b, and the second '=' raises
        // this error.
        if (L.Cur().Kind != TTok::End)
            ExprError(QStringLiteral("Filter expression incorrectly terminated at %1").arg(Describe(L.Cur())));
        return n;
    }

private:
    TNodePtr Or() { return WordChain("or", TNode::Or, &TParser::And); }

    TNodePtr And() { return WordChain("and", TNode::And, &TParser::Not); }

    // A run of the word operator over operands parsed by next, as one node
    // with a kid per operand (evaluated left to right), so that a long chain
    // makes no deep tree.
    TNodePtr WordChain(const char* word, TNode::TType type, TNodePtr (TParser::*next)())
    {
        // With no operator after it, the operand is returned as it is. A node made below therefore
        // has at least two kids.
        TNodePtr left = (this->*next)();
        if (!IsWord(L.Cur(), word))
            return left;
        TNodePtr n = Make(type);
        n->Kids.push_back(std::move(left));
        while (IsWord(L.Cur(), word)) {
            L.Advance();
            n->Kids.push_back((this->*next)());
        }
        return n;
    }

    // Parentheses, "not", unary minus and function arguments each nest one
    // level deeper; the parser and the evaluation recurse once per level.
    class TNesting {
    public:
        // Counts one level for as long as the object lives, so it must be a named local that spans
        // the recursive call. Level 257 raises the error. A throw here skips the destructor and
        // leaves the count raised, but the same exception also abandons the parser.
        explicit TNesting(TParser& p) : FParser(p)
        {
            if (++FParser.Depth > MaxNesting)
                ExprError(QStringLiteral("Filter expression nested too deeply (more than %1 levels) at %2")
                              .arg(MaxNesting)
                              .arg(Describe(FParser.L.Cur())));
        }
        ~TNesting() { --FParser.Depth; }

    private:
        TParser& FParser;
    };

    // Binds more loosely than a comparison: not a = 1 means not (a = 1). The recursive call admits
    // repeated "not", each at the cost of a nesting level.
    TNodePtr Not()
    {
        if (IsWord(L.Cur(), "not")) {
            L.Advance();
            const TNesting nesting(*this);
            TNodePtr n = Make(TNode::Not);
            n->Kids.push_back(Not());
            return n;
        }
        return Comparison();
    }

    TNodePtr Comparison()
    {
        TNodePtr left = Additive();
        // Refers to the lexer's current token and is not a copy, so it changes with Advance. The
        // operator text must be stored in the node before the lexer moves on.
        const TToken& t = L.Cur();
        if (t.Kind == TTok::Op && (t.Text == QLatin1String("=") || t.Text == QLatin1String("<>") ||
                                   t.Text == QLatin1String("<") || t.Text == QLatin1String(">") ||
                                   t.Text == QLatin1String("<=") || t.Text == QLatin1String(">="))) {
            TNodePtr n = Make(TNode::Cmp);
            n->Op = t.Text;
            L.Advance();
            n->Kids.push_back(std::move(left));
            n->Kids.push_back(Additive());
            return n;
        }
        if (IsWord(t, "is")) {
            L.Advance();
            TNodePtr n = Make(TNode::IsNull);
            if (IsWord(L.Cur(), "not")) {
                n->Negated = true;
                L.Advance();
            }
            if (!IsWord(L.Cur(), "null"))
                ExprError(QStringLiteral("NULL expected but %1 found").arg(Describe(L.Cur())));
            L.Advance();
            n->Kids.push_back(std::move(left));
            return n;
        }
        bool negated = false;
        // This is the "not" of "x not like" and "x not in", which follows an operand. A "not" in
        // front of an operand has already been consumed by Not.
        if (IsWord(t, "not")) {
            negated = true;
            L.Advance();
            if (!IsWord(L.Cur(), "like") && !IsWord(L.Cur(), "in"))
                ExprError(QStringLiteral("LIKE or IN expected but %1 found").arg(Describe(L.Cur())));
        }
        if (IsWord(L.Cur(), "like")) {
            L.Advance();
            TNodePtr n = Make(TNode::Like);
            n->Negated = negated;
            n->Kids.push_back(std::move(left));
            n->Kids.push_back(Additive());
            return n;
        }
        if (IsWord(L.Cur(), "in")) {
            L.Advance();
            if (L.Cur().Kind != TTok::LParen)
                ExprError(QStringLiteral("'(' expected but %1 found").arg(Describe(L.Cur())));
            L.Advance();
            TNodePtr n = Make(TNode::In);
            n->Negated = negated;
            n->Kids.push_back(std::move(left));
            // Reads at least one item, so an empty list "in ()" fails in Primary, which finds ')'
            // where it expects an expression. Items are Additive expressions and so may be fields
            // or calculations as well as constants.
            for (;;) {
                n->Kids.push_back(Additive());
                if (L.Cur().Kind == TTok::Comma) {
                    L.Advance();
                    continue;
                }
                break;
            }
            Expect(TTok::RParen);
            return n;
        }
        return left;
    }

    TNodePtr Additive() { return ArithChain(QLatin1String("+"), QLatin1String("-"), &TParser::Term); }

    TNodePtr Term() { return ArithChain(QLatin1String("*"), QLatin1String("/"), &TParser::Unary); }

    // Left-associative run of the two operators over operands parsed by next,
    // as one node: Ops[i] joins Kids[i + 1] to what the kids before it gave.
    TNodePtr ArithChain(QLatin1String op1, QLatin1String op2, TNodePtr (TParser::*next)())
    {
        // Kids always outnumber Ops by one. For 10 - 2 - 3 the kids are 10, 2, 3 and the operators
        // -, -, which Eval folds from the left to 5.
        TNodePtr left = (this->*next)();
        if (!IsArithOp(op1, op2))
            return left;
        TNodePtr n = Make(TNode::Arith);
        n->Kids.push_back(std::move(left));
        while (IsArithOp(op1, op2)) {
            n->Ops.push_back(L.Cur().Text);
            L.Advance();
            n->Kids.push_back((this->*next)());
        }
        return n;
    }

    bool IsArithOp(QLatin1String op1, QLatin1String op2) const
    {
        return L.Cur().Kind == TTok::Op && (L.Cur().Text == op1 || L.Cur().Text == op2);
    }

    // Binds tighter than multiplication, so -2 * 3 is (-2) * 3. Repeated signs recurse and count
    // against the nesting limit.
    TNodePtr Unary()
    {
        if (L.Cur().Kind == TTok::Op && L.Cur().Text == QLatin1String("-")) {
            L.Advance();
            const TNesting nesting(*this);
            TNodePtr n = Make(TNode::Neg);
            n->Kids.push_back(Unary());
            return n;
        }
        return Primary();
    }

    TNodePtr Primary()
    {
        // A copy, because the branches call Advance and still need this token's text or number
        // afterwards.
        const TToken t = L.Cur();
        switch (t.Kind) {
        case TTok::Number: {
            L.Advance();
            TNodePtr n = Make(TNode::Const);
            n->Constant.Kind = TValue::Num;
            n->Constant.N = t.Number;
            return n;
        }
        case TTok::String: {
            L.Advance();
            TNodePtr n = Make(TNode::Const);
            n->Constant.Kind = TValue::Text;
            n->Constant.S = t.Text;
            // Set for literals only. A field value that happens to end in '*', or the result of a
            // function, is compared literally.
            n->Constant.Wildcard = t.Text.endsWith(QLatin1Char('*'));
            return n;
        }
        case TTok::LParen: {
            L.Advance();
            const TNesting nesting(*this);
            TNodePtr n = Or();
            Expect(TTok::RParen);
            return n;
        }
        case TTok::Name: {
            L.Advance();
            // A fresh Const node already holds a Null value. EvalCmp recognises exactly this shape
            // as the null literal.
            if (t.Text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
                return Make(TNode::Const);
            if (t.Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                t.Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                TNodePtr n = Make(TNode::Const);
                n->Constant.Kind = TValue::Bool;
                n->Constant.B = t.Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                return n;
            }
            // The parenthesis decides between function and field, so a field named Upper can still
            // be used when no '(' follows it.
            if (L.Cur().Kind == TTok::LParen) {
                static const char* const kFuncs[] = {"upper", "lower", "trim", "trimleft", "trimright", "substring"};
                bool known = false;
                for (const char* f : kFuncs)
                    known = known || t.Text.compare(QLatin1String(f), Qt::CaseInsensitive) == 0;
                if (!known)
                    ExprError(QStringLiteral("Unknown function '%1' in filter expression").arg(t.Text));
                L.Advance();
                const TNesting nesting(*this);
                TNodePtr n = Make(TNode::Func);
                // Lower-cased once here because Eval compares the function name case-sensitively.
                n->Op = t.Text.toLower();
                if (L.Cur().Kind != TTok::RParen) {
                    for (;;) {
                        n->Kids.push_back(Additive());
                        if (L.Cur().Kind == TTok::Comma) {
                            L.Advance();
                            continue;
                        }
                        break;
                    }
                }
                Expect(TTok::RParen);
                // Allows two or three arguments for substring and exactly one for the others. Eval
                // depends on this when it reads Kids[0] and, for substring, Kids[1].
                const size_t want = n->Op == QLatin1String("substring") ? 2 : 1;
                if (n->Kids.size() < want || n->Kids.size() > (want == 2 ? 3 : 1))
                    ExprError(QStringLiteral("Wrong number of arguments of %1 in filter expression").arg(t.Text));
                return n;
            }
            TNodePtr n = Make(TNode::Field);
            n->Name = t.Text;
            return n;
        }
        default:
            ExprError(QStringLiteral("Expression expected but %1 found").arg(Describe(t)));
        }
    }

    // The message names ')' whatever kind is passed, which suits the present callers, as they all
    // ask for RParen. Another kind would need its own text.
    void Expect(TTok kind)
    {
        if (L.Cur().Kind != kind)
            ExprError(QStringLiteral("')' expected but %1 found").arg(Describe(L.Cur())));
        L.Advance();
    }

    static constexpr int MaxNesting = 256;
    TLexer L;
    int Depth = 0;
};

// Resolves field names through the whole tree and raises for the first one not found. Nodes
// visited before the failure keep their new pointers, so after an error the tree may be partly
// bound.
void BindNode(TNode* n, const TDataSet* ds)
{
    if (n->Type == TNode::Field) {
        n->FieldRef = ds->FindField(n->Name);
        if (!n->FieldRef)
            DatabaseError(QStringLiteral("Field '%1' not found").arg(n->Name), ds);
    }
    for (auto& k : n->Kids)
        BindNode(k.get(), ds);
}

// Maps the field's type to the few kinds the evaluator knows. Null is tested first, because the
// As* accessors would turn it into "", 0 or false and it could no longer be told from a real
// value. All numeric types are read as double.
TValue FieldValue(const TField* f)
{
    TValue v;
    if (f->IsNull())
        return v;
    const TFieldType t = f->DataType();
    if (t == ftBoolean) {
        v.Kind = TValue::Bool;
        v.B = f->AsBoolean();
    } else if (IsNumericType(t)) {
        v.Kind = TValue::Num;
        v.N = f->AsFloat();
    } else if (IsDateTimeType(t)) {
        v.Kind = TValue::Date;
        v.N = f->AsDateTime();
    } else {
        v.Kind = TValue::Text;
        v.S = f->AsString();
    }
    return v;
}

// Returns false for Null without touching out, which lets the substring code keep its default for
// a null argument. Text is tried with a decimal point first and then through TryStrToFloat.
bool ToNumber(const TValue& v, double& out)
{
    switch (v.Kind) {
    case TValue::Num: case TValue::Date: out = v.N; return true;
    case TValue::Bool: out = v.B ? 1 : 0; return true;
    case TValue::Text: {
        bool ok = false;
        out = v.S.trimmed().toDouble(&ok);
        if (ok)
            return true;
        return TryStrToFloat(v.S, out);
    }
    default: return false;
    }
}

// A number is accepted as a day number as it stands, while a Boolean or Null is refused. Text goes
// through TryStrToDateTime first, and the ISO reading is tried only if that fails.
bool ToDate(const TValue& v, double& out)
{
    if (v.Kind == TValue::Date || v.Kind == TValue::Num) {
        out = v.N;
        return true;
    }
    if (v.Kind != TValue::Text)
        return false;
    if (TryStrToDateTime(v.S, out))
        return true;
    // ISO forms: 2024-02-29, 2024-02-29 12:00[:00], 2024-02-29T12:00:00.
    const QString s = v.S.trimmed();
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (d.isValid()) {
        out = QDateToDateTime(d);
        return true;
    }
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid())
        return false;
    out = QDateTimeToDateTime(QDateTime(dt.date(), dt.time()));
    return true;
}

QString ToText(const TValue& v)
{
    switch (v.Kind) {
    case TValue::Text: return v.S;
    case TValue::Num: return FloatToStr(v.N);
    case TValue::Date: return DateTimeToStr(v.N);
    case TValue::Bool: return v.B ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
    }
}

// Null, text and dates count as false here. Callers that must tell unknown from false go through
// Tri.
bool Truth(const TValue& v)
{
    if (v.Kind == TValue::Bool)
        return v.B;
    if (v.Kind == TValue::Num)
        return v.N != 0;
    return false;
}

int Cmp3(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Compares two non-null values; false when they cannot be compared.
bool Compare(const TValue& a, const TValue& b, TFilterOptions opt, int& result, bool& prefixEqual)
{
    // Reported apart from result, which keeps the plain ordering. For "John" = 'Jo*' the ordering
    // says unequal, as 'h' differs from '*', but prefixEqual is true because "John" starts with
    // "Jo".
    prefixEqual = false;
    const bool ci = opt.testFlag(foCaseInsensitive);
    if (a.Kind == TValue::Text && b.Kind == TValue::Text) {
        const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (b.Wildcard && !opt.testFlag(foNoPartialCompare)) {
            prefixEqual = a.S.startsWith(b.S.left(b.S.size() - 1), cs);
        } else if (a.Wildcard && !opt.testFlag(foNoPartialCompare)) {
            prefixEqual = b.S.startsWith(a.S.left(a.S.size() - 1), cs);
        }
        result = a.S.compare(b.S, cs);
        result = result < 0 ? -1 : (result > 0 ? 1 : 0);
        return true;
    }
    // Dates are handled before Booleans and numbers, so one date operand makes the other side be
    // read as a date too. If that fails the values are not comparable.
    if (a.Kind == TValue::Date || b.Kind == TValue::Date) {
        double x, y;
        if (!ToDate(a, x) || !ToDate(b, y))
            return false;
        result = Cmp3(x, y);
        return true;
    }
    // One Boolean operand turns the other into a truth value: any non-zero number is true, so a
    // true field equals 2. In the ordering false comes before true.
    if (a.Kind == TValue::Bool || b.Kind == TValue::Bool) {
        auto boolOf = [](const TValue& v, bool& out) {
            if (v.Kind == TValue::Bool) { out = v.B; return true; }
            if (v.Kind == TValue::Num) { out = v.N != 0; return true; }
            if (v.Kind == TValue::Text) {
                return TryStrToBool(v.S, out);
            }
            return false;
        };
        bool x, y;
        if (!boolOf(a, x) || !boolOf(b, y))
            return false;
        result = int(x) - int(y);
        return true;
    }
    double x, y;
    // A number against text compares by value when the text reads as a number: 10 against '9'
    // gives 1, although "10" sorts before "9" as text. Otherwise both sides fall through to the
    // text comparison below.
    if (ToNumber(a, x) && ToNumber(b, y)) {
        result = Cmp3(x, y);
        return true;
    }
    const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
    result = ToText(a).compare(ToText(b), cs);
    result = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return true;
}

// Declared ahead because EvalCmp and Eval call each other.
TValue Eval(const TNode* n, TFilterOptions opt);

// -1 unknown (a null took part), 0 false, 1 true.
int EvalCmp(const TNode* n, TFilterOptions opt)
{
    const TNode* ln = n->Kids[0].get();
    const TNode* rn = n->Kids[1].get();
    const TValue a = Eval(ln, opt), b = Eval(rn, opt);
    // "x = null" and "x <> null" test for null, as in the RTL.
    const bool nullLiteral = (rn->Type == TNode::Const && rn->Constant.Kind == TValue::Null) ||
                             (ln->Type == TNode::Const && ln->Constant.Kind == TValue::Null);
    // Looks at the node and not just the value, so a field that is null in this record does not
    // count as the literal. With the literal, = and <> give a definite answer; the ordering
    // operators give unknown.
    if (nullLiteral) {
        const bool bothNull = a.Kind == TValue::Null && b.Kind == TValue::Null;
        if (n->Op == QLatin1String("="))
            return bothNull;
        if (n->Op == QLatin1String("<>"))
            return !bothNull;
        return -1;
    }
    if (a.Kind == TValue::Null || b.Kind == TValue::Null)
        return -1;
    int r = 0;
    bool prefix = false;
    // Values that cannot be compared, such as a date and 'abc', give false for every operator and
    // not unknown. A surrounding "not" therefore turns the result into true.
    if (!Compare(a, b, opt, r, prefix))
        return 0;
    const QString& op = n->Op;
    // The wildcard match affects only = and its opposite <>; the ordering operators below use the
    // plain comparison.
    if (op == QLatin1String("="))
        return r == 0 || prefix;
    if (op == QLatin1String("<>"))
        return !(r == 0 || prefix);
    if (op == QLatin1String("<"))
        return r < 0;
    if (op == QLatin1String(">"))
        return r > 0;
    if (op == QLatin1String("<="))
        return r <= 0;
    return r >= 0;
}

// Translates the pattern to a regular expression: % becomes .* and _ becomes a single dot, while
// other characters are escaped and match themselves. The pattern a%_ becomes a.*. and matches
// "abc" but not "a". A '*' has no special meaning here.
bool LikeMatch(const QString& text, const QString& pattern, bool ci)
{
    QString rx;
    rx.reserve(pattern.size() * 2 + 4);
    for (QChar c : pattern) {
        if (c == QLatin1Char('%'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole text and not just a part of it. The dot option
    // lets % and _ match line breaks, which memo text may contain.
    QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                          QRegularExpression::DotMatchesEverythingOption |
                              (ci ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption));
    return re.match(text).hasMatch();
}

TValue MakeBool(bool b)
{
    TValue v;
    v.Kind = TValue::Bool;
    v.B = b;
    return v;
}

// Three-valued logic: Null stands for unknown.
TValue MakeTri(int t) { return t < 0 ? TValue() : MakeBool(t != 0); }

// The reverse of MakeTri: -1 for Null, otherwise 0 or 1 by Truth. The logical operators work on
// these numbers.
int Tri(const TValue& v)
{
    if (v.Kind == TValue::Null)
        return -1;
    return Truth(v) ? 1 : 0;
}

// Applies one operator of a chain. Null on either side, an operand that is not a number and a
// division by zero all give Null, which then carries through the rest of the chain.
TValue ArithOp(const TValue& a, const TValue& b, const QString& op)
{
    if (a.Kind == TValue::Null || b.Kind == TValue::Null)
        return TValue();
    // With text on either side, plus joins the texts: 'No ' + 5 gives "No 5". The other operators
    // try to read text as a number.
    if (op == QLatin1String("+") && (a.Kind == TValue::Text || b.Kind == TValue::Text)) {
        TValue v;
        v.Kind = TValue::Text;
        v.S = ToText(a) + ToText(b);
        return v;
    }
    double x, y;
    if (!ToNumber(a, x) || !ToNumber(b, y))
        return TValue();
    TValue v;
    // Adding to or subtracting from a date keeps it a date, so a date field + 7 can be compared
    // with another date. Products and quotients become plain numbers.
    v.Kind = (a.Kind == TValue::Date || b.Kind == TValue::Date) && op != QLatin1String("*") &&
                     op != QLatin1String("/")
                 ? TValue::Date
                 : TValue::Num;
    if (op == QLatin1String("+")) v.N = x + y;
    else if (op == QLatin1String("-")) v.N = x - y;
    else if (op == QLatin1String("*")) v.N = x * y;
    else if (y == 0) return TValue();
    else v.N = x / y;
    // The difference of two dates is a number of days, not a date, so the kind chosen above is
    // corrected.
    if (a.Kind == TValue::Date && b.Kind == TValue::Date && op == QLatin1String("-"))
        v.Kind = TValue::Num;
    return v;
}

TValue Eval(const TNode* n, TFilterOptions opt)
{
    switch (n->Type) {
    case TNode::Const:
        return n->Constant;
    case TNode::Field:
        return FieldValue(n->FieldRef);
    case TNode::Not: {
        const int t = Tri(Eval(n->Kids[0].get(), opt));
        // Negation swaps 0 and 1 but leaves unknown as it is, so not (x = 5) is still unknown when
        // x is null.
        return MakeTri(t < 0 ? -1 : 1 - t);
    }
    case TNode::And:
    case TNode::Or: {
        // Left to right; "and" stops at the first false, "or" at the first true.
        const int decisive = n->Type == TNode::And ? 0 : 1;
        int a = Tri(Eval(n->Kids[0].get(), opt));
        for (size_t i = 1; i < n->Kids.size() && a != decisive; ++i) {
            const int b = Tri(Eval(n->Kids[i].get(), opt));
            // Unknown does not end the loop, because a later operand can still decide: null and
            // false is false, while null and true stays unknown. If neither side is decisive or
            // unknown, both hold the opposite value, 1 - decisive.
            a = b == decisive ? decisive : (a < 0 || b < 0 ? -1 : 1 - decisive);
        }
        return MakeTri(a);
    }
    case TNode::Cmp:
        return MakeTri(EvalCmp(n, opt));
    case TNode::IsNull: {
        // Works on any operand, not just a field, and always gives a definite answer. The
        // expression 1 / 0 is null is true, since the division yields Null.
        const bool isNull = Eval(n->Kids[0].get(), opt).Kind == TValue::Null;
        return MakeBool(n->Negated ? !isNull : isNull);
    }
    case TNode::Like: {
        const TValue a = Eval(n->Kids[0].get(), opt), p = Eval(n->Kids[1].get(), opt);
        if (a.Kind == TValue::Null || p.Kind == TValue::Null)
            return TValue();
        const bool m = LikeMatch(ToText(a), ToText(p), opt.testFlag(foCaseInsensitive));
        return MakeBool(n->Negated ? !m : m);
    }
    case TNode::In: {
        const TValue a = Eval(n->Kids[0].get(), opt);
        if (a.Kind == TValue::Null)
            return TValue();
        bool found = false;
        for (size_t i = 1; i < n->Kids.size() && !found; ++i) {
            const TValue b = Eval(n->Kids[i].get(), opt);
            int r;
            bool prefix;
            // Null items are passed over and do not make the result unknown: 5 not in (1, null) is
            // true. Only r is used, so a trailing '*' in a list item is not a wildcard.
            found = b.Kind != TValue::Null && Compare(a, b, opt, r, prefix) && r == 0;
        }
        return MakeBool(n->Negated ? !found : found);
    }
    case TNode::Neg: {
        TValue a = Eval(n->Kids[0].get(), opt);
        double x;
        // ToNumber refuses Null, so the negation of Null is Null. A negated date becomes a plain
        // number.
        if (!ToNumber(a, x))
            return TValue();
        TValue v;
        v.Kind = TValue::Num;
        v.N = -x;
        return v;
    }
    case TNode::Arith: {
        TValue a = Eval(n->Kids[0].get(), opt);
        for (size_t i = 1; i < n->Kids.size(); ++i)
            a = ArithOp(a, Eval(n->Kids[i].get(), opt), n->Ops.at(qsizetype(i - 1)));
        return a;
    }
    case TNode::Func: {
        const TValue a = Eval(n->Kids[0].get(), opt);
        // A null first argument makes the result Null, not an empty string, so upper(x) is null
        // holds where x is null.
        if (a.Kind == TValue::Null)
            return TValue();
        TValue v;
        v.Kind = TValue::Text;
        const QString s = ToText(a);
        if (n->Op == QLatin1String("upper")) v.S = s.toUpper();
        else if (n->Op == QLatin1String("lower")) v.S = s.toLower();
        else if (n->Op == QLatin1String("trim")) v.S = s.trimmed();
        else if (n->Op == QLatin1String("trimleft")) {
            qsizetype i = 0;
            while (i < s.size() && s.at(i).isSpace()) ++i;
            v.S = s.mid(i);
        } else if (n->Op == QLatin1String("trimright")) {
            qsizetype i = s.size();
            while (i > 0 && s.at(i - 1).isSpace()) --i;
            v.S = s.left(i);
        } else {   // substring(s, from[, count]), 1-based
            // The defaults mean "from the start" and "to the end". They stay in force when
            // ToNumber gets a null argument, which leaves its output alone.
            double from = 1, count = -1;
            ToNumber(Eval(n->Kids[1].get(), opt), from);
            if (n->Kids.size() > 2)
                ToNumber(Eval(n->Kids[2].get(), opt), count);
            // Clamped to the text before the conversion to an index.
            const double len = double(s.size());
            // NaN must be replaced before the clamp, which has no meaningful result for it.
            if (std::isnan(from))
                from = 1;
            // Changes the 1-based position to a 0-based index and keeps it within the text, so a
            // huge value cannot overflow the conversion to an integer. For substring('abcdef', 2,
            // 3) f is 1 and the result is "bcd"; a start of 0 or less begins at the first
            // character.
            const qsizetype f = qsizetype(std::clamp(from - 1, 0.0, len));
            // Written as a negated >= so that NaN, like a negative count, takes the rest of the
            // text. A count of 0 gives an empty string.
            v.S = !(count >= 0) ? s.mid(f) : s.mid(f, qsizetype(std::min(count, len)));
        }
        return v;
    }
    }
    return TValue();
}

}  // namespace

TFilterExpr::TFilterExpr(const QString& text)
{
    // The parser needs the text only during this constructor; names and literals are stored in the
    // nodes as strings. If the syntax is wrong the exception leaves the constructor and no object
    // is created.
    TParser p(text);
    FRoot = p.ParseAll();
}

// Defined here and not inline in the class, because the tree's nodes can only be deleted where
// TNode is a complete type.
TFilterExpr::~TFilterExpr() = default;

// Stores plain pointers to the fields, so it must be called again before Evaluate if those fields
// are destroyed or replaced. Calling it again overwrites the earlier pointers.
void TFilterExpr::Bind(const TDataSet* dataSet) { BindNode(FRoot.get(), dataSet); }

// Reads the field values at each call, so one bound expression can be evaluated for record after
// record. A result that is unknown, text or a date gives false.
bool TFilterExpr::Evaluate(TFilterOptions options) const { return Truth(Eval(FRoot.get(), options)); }

}  // namespace dbintern
