// The view's records: filter and find panel, sort, groups and summaries,
// and the flat row list shown.
#include "platform/grid/internal/cxgridimpl.h"

#include "platform/core/currency.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <optional>

using cxgridintern::EncodeVariant;
using cxgridintern::IsDateField;
using cxgridintern::IsExactField;
using cxgridintern::IsNumericField;
using cxgridintern::IsTextField;
using cxgridintern::TFilterTest;

namespace {

// A sort key of one value: nulls first, then numbers (dates as day numbers)
// or collation keys of texts.
struct TSortValue {
    // A key that is not filled in stays null. Compute relies on this by returning early for a null
    // field.
    bool Null = true;
    double Number = 0;
    // Optional because QCollatorSortKey has no default constructor, while the key vectors are
    // resized before the values are read.
    std::optional<QCollatorSortKey> Text;
};

// Returns a negative number when a comes before b, zero when they tie and a positive number
// otherwise. The flag text must be the one the keys were made with, since it decides which member
// is read.
int CompareSortValues(const TSortValue& a, const TSortValue& b, bool text)
{
    // A null against a value gives 0 - 1 = -1, so the null comes first; two nulls give 0. Settling
    // this here also keeps the Text below from being dereferenced while empty.
    if (a.Null || b.Null)
        return int(b.Null) - int(a.Null);
    if (text)
        return a.Text->compare(*b.Text);
    return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
}

// How the item of kind reads field (none: nullptr).
cxgridintern::TSummarySlot SummarySlot(const TField* field, TcxSummaryKind kind)
{
    cxgridintern::TSummarySlot slot;
    slot.Field = field;
    slot.Kind = kind;
    // Without a field the flags keep their defaults, and Compute tests slot.Field before it adds
    // anything for the item.
    if (field) {
        slot.Exact = IsExactField(field);
        slot.Date = IsDateField(field);
        slot.Text = !IsNumericField(field) && !slot.Date;
    }
    return slot;
}

// What the item of slot counts of the record its field reads: a count
// only whether it is null, a text's minimum or maximum the text.
void ReadSummaryValue(const cxgridintern::TSummarySlot& slot, cxgridintern::TSummaryValue& v)
{
    // The caller reuses the same buffer from record to record, so what the previous one left must
    // be wiped before the early returns.
    v = cxgridintern::TSummaryValue();
    const TField* f = slot.Field;
    if (!f || f->IsNull())
        return;
    v.Null = false;
    if (slot.Kind == skCount)
        return;
    if (slot.Text) {
        // For the other kinds a text field leaves v non-null but without content, so it is still
        // counted.
        if (slot.Kind == skMin || slot.Kind == skMax)
            v.Text = f->AsString();
    } else if (slot.Exact) {
        // The raw form is carried so that Add can rebuild the Currency with FromRaw and sum it
        // without passing through a double.
        v.Exact = VarToCurr(f->AsVariant()).Raw();
    } else if (slot.Date) {
        v.Number = f->AsDateTime();
    } else {
        v.Number = f->AsFloat();
    }
}

// One summary being counted.
struct TAccumulator {
    // Counts the non-null values added, and is also the divisor of the average.
    int Count = 0;
    double Sum = 0;
    Currency Exact;
    bool UseExact = false;
    // Tells that the minimum and the maximum are both set, for numbers as well as texts; until
    // then the first value is taken without comparing.
    bool HasMin = false;
    double Min = 0, Max = 0;
    QString MinText, MaxText;
    bool Text = false;
    TcxSummaryKind Kind = skNone;

    explicit TAccumulator(const cxgridintern::TSummarySlot& slot)
        : UseExact(slot.Exact), Text(slot.Text), Kind(slot.Kind)
    {
    }

    void Add(const cxgridintern::TSummaryValue& v)
    {
        // Nulls do not enter the count either, so the average of 10, null and 20 is 30 / 2 = 15.
        if (v.Null)
            return;
        ++Count;
        if (Kind == skCount)
            return;
        if (Text) {
            if (!HasMin || v.Text.localeAwareCompare(MinText) < 0)
                MinText = v.Text;
            if (!HasMin || v.Text.localeAwareCompare(MaxText) > 0)
                MaxText = v.Text;
            HasMin = true;
            return;
        }
        double x = v.Number;
        if (UseExact) {
            // Sums and averages of exact fields come from Exact alone.
            const Currency c = Currency::FromRaw(v.Exact);
            Exact += c;
            // For an exact sum or average the double Sum stays 0, and Result reads Exact instead.
            // Minimum and maximum go on with the converted number.
            if (Kind != skMin && Kind != skMax)
                return;
            x = c.ToDouble();
        }
        Sum += x;
        if (!HasMin || x < Min)
            Min = x;
        if (!HasMin || x > Max)
            Max = x;
        HasMin = true;
    }

    // When no non-null value was added, a count gives 0 and the other kinds give Null.
    QVariant Result() const
    {
        if (Kind == skCount)
            return Count;
        // This must stay ahead of the switch, because the average divides by Count.
        if (Count == 0)
            return Null();
        switch (Kind) {
        case skSum: return UseExact ? Exact.ToDouble() : Sum;
        case skMin: return Text ? QVariant(MinText) : QVariant(Min);
        case skMax: return Text ? QVariant(MaxText) : QVariant(Max);
        case skAverage: return (UseExact ? Exact.ToDouble() : Sum) / Count;
        default: return Null();
        }
    }
};

// A LIKE pattern ('%' any run, '_' one character, case-insensitive) made
// ready once for the many texts it is matched against: a pattern without
// '_' and with '%' only at its ends is a plain comparison.
class TLikePattern {
public:
    // Strips '%' from both ends and looks at what is left. "%ab%" leaves "ab" with a run on both
    // sides and becomes kContains; "ab%" becomes kPrefix; "a%b" keeps an inner '%' and becomes
    // kGeneral.
    explicit TLikePattern(const QString& pattern)
    {
        qsizetype first = 0, last = pattern.size();
        while (first < last && pattern.at(first) == QLatin1Char('%'))
            ++first;
        // Stopping at first keeps the range from turning negative for a pattern of '%' alone. "%"
        // then leaves an empty middle and becomes kSuffix, which every text satisfies.
        while (last > first && pattern.at(last - 1) == QLatin1Char('%'))
            --last;
        const QString middle = pattern.mid(first, last - first);
        if (middle.contains(QLatin1Char('%')) || middle.contains(QLatin1Char('_'))) {
            // The general match needs the whole pattern, including the '%' at its ends, so the
            // stripped middle is not used here.
            FKind = kGeneral;
            FText = pattern.toCaseFolded();
            return;
        }
        FText = middle;
        const bool any = first > 0, anyAfter = last < pattern.size();
        FKind = any ? (anyAfter ? kContains : kSuffix) : (anyAfter ? kPrefix : kExact);
    }

    bool Matches(const QString& text) const
    {
        switch (FKind) {
        case kExact: return text.compare(FText, Qt::CaseInsensitive) == 0;
        case kPrefix: return text.startsWith(FText, Qt::CaseInsensitive);
        case kSuffix: return text.endsWith(FText, Qt::CaseInsensitive);
        case kContains: return text.contains(FText, Qt::CaseInsensitive);
        default: return MatchesGeneral(text.toCaseFolded());
        }
    }

private:
    // Matches character by character with two rows: FPrev[i] is set when the pattern read so far
    // matches exactly the first i characters of t. For "a%c" against "abc" the rows go 1000, 0100,
    // 0111, 0001, and the last cell says it matches. Both sides must already be case-folded.
    bool MatchesGeneral(const QString& t) const
    {
        const size_t n = size_t(t.size());
        FPrev.assign(n + 1, 0);
        FCur.assign(n + 1, 0);
        FPrev[0] = 1;
        for (const QChar pc : FText) {
            // After the swap FCur still holds an older row, and the loop below writes nothing
            // where a character differs, so those cells have to be zeroed first.
            std::fill(FCur.begin(), FCur.end(), 0);
            FCur[0] = pc == QLatin1Char('%') ? FPrev[0] : 0;
            for (size_t i = 1; i <= n; ++i) {
                // '%' takes either nothing (FPrev[i]) or one more character after a run already
                // matched (FCur[i - 1]).
                if (pc == QLatin1Char('%'))
                    FCur[i] = FPrev[i] || FCur[i - 1];
                else if (pc == QLatin1Char('_') || pc == t.at(qsizetype(i - 1)))
                    FCur[i] = FPrev[i - 1];
            }
            std::swap(FPrev, FCur);
        }
        return FPrev[n] != 0;
    }

    enum { kExact, kPrefix, kSuffix, kContains, kGeneral } FKind;
    QString FText;   // the pattern case-folded (general), else its literal middle
    // Work rows kept between calls to spare allocations. Since Matches is const but writes them,
    // one pattern object can serve one call at a time.
    mutable std::vector<char> FPrev, FCur;
};

}  // namespace

// One filter condition on its field, its value's text and LIKE pattern
// made once for all records.
struct cxgridintern::TFilterTest {
    TFilterTest(const TcxFilterCondition* cond, TField* field)
        : Cond(cond), Field(field), Text(cond->Value.toString()), Like(Text)
    {
    }
    // Points into the view's filter conditions, so a test must not outlive them or a change of
    // that list. Compute builds the tests anew on each run.
    const TcxFilterCondition* Cond;
    TField* Field;
    // Must stay declared before Like, which is initialised from it.
    QString Text;
    TLikePattern Like;
};

// A record passes when it meets all the tests and, if find is not empty, when at least one of
// findFields shows that text. The values are read inside Peek, and the result is handed out
// through ok.
bool TcxGridDBTableView::TImpl::RecordPasses(int r, const std::vector<TFilterTest>& tests,
                                             const std::vector<TField*>& findFields, const QString& find) const
{
    bool ok = true;
    Peek(r, [&] {
        for (const TFilterTest& test : tests) {
            const TcxFilterCondition* cond = test.Cond;
            TField* f = test.Field;
            const bool null = f->IsNull();
            // Nulls are settled case by case: a null passes foIsNull, foNotLike and foNotEqual and
            // fails the rest. The LIKE operators look at AsString, while contains and begins-with
            // look at the text as displayed.
            switch (cond->Operator) {
            case foIsNull: ok = null; break;
            case foIsNotNull: ok = !null; break;
            case foLike: ok = !null && test.Like.Matches(f->AsString()); break;
            case foNotLike: ok = null || !test.Like.Matches(f->AsString()); break;
            case foContains: ok = !null && f->DisplayText().contains(test.Text, Qt::CaseInsensitive); break;
            case foBeginsWith: ok = !null && f->DisplayText().startsWith(test.Text, Qt::CaseInsensitive); break;
            default: {
                if (null) {
                    ok = cond->Operator == foNotEqual;
                    break;
                }
                int c = 0;
                if (IsTextField(f)) {
                    c = QString::compare(f->AsString(), test.Text, Qt::CaseInsensitive);
                } else if (f->DataType() == ftBoolean) {
                    // Booleans compare as 0 and 1, so false is less than true.
                    c = int(f->AsBoolean()) - int(VarToBool(cond->Value));
                } else {
                    double x = IsDateField(f) ? f->AsDateTime() : f->AsFloat(), y = 0;
                    try {
                        y = IsDateField(f) ? VarToDateTime(cond->Value) : VarToFloat(cond->Value);
                    } catch (const Exception&) {
                        // A filter value that does not convert makes the condition fail for
                        // whichever comparison it has, foNotEqual included. The break leaves the
                        // outer switch, so c is not evaluated.
                        ok = false;
                        break;
                    }
                    c = x < y ? -1 : (x > y ? 1 : 0);
                }
                switch (cond->Operator) {
                case foEqual: ok = c == 0; break;
                case foNotEqual: ok = c != 0; break;
                case foLess: ok = c < 0; break;
                case foLessEqual: ok = c <= 0; break;
                case foGreater: ok = c > 0; break;
                case foGreaterEqual: ok = c >= 0; break;
                default: break;
                }
            }
            }
            // The first failed test ends the lambda with ok false, so the find text is looked up
            // just for records that passed the filter, and ok may be overwritten there.
            if (!ok)
                return;
        }
        if (!find.isEmpty()) {
            bool any = false;
            for (TField* f : findFields)
                if (f->DisplayText().contains(find, Qt::CaseInsensitive)) {
                    any = true;
                    break;
                }
            ok = any;
        }
    });
    return ok;
}

// Rebuilds everything derived from the records, in a fixed order: Order is filtered, then sorted,
// then walked once to cut it into groups and add up the summaries. Order holds record indexes from
// 0; a group's First and Last are positions in Order, so Order must not change after the groups
// are made.
void TcxGridDBTableView::TImpl::Compute()
{
    Order.clear();
    Groups.clear();
    TopGroups.clear();
    RowOfRecordValid = false;
    ExportValid = false;
    TDataSet* ds = DataSet();
    auto& summary = V->FDataController.FSummary;
    // Sized before the early return below, so that a closed or missing data set still leaves one
    // Null per footer item.
    summary.FFooterValues.assign(size_t(summary.FFooter.Count()), Null());
    if (!ds || !ds->Active())
        return;
    if (NeedsAll() && ds->CanFetchMore()) {
        if (InReset) {
            // Not from inside the data set's own notification: the rest is
            // fetched from the event loop, and the order made again then.
            QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
        } else {
            // The former value is put back rather than false, so an enclosing update that had set
            // the flag stays marked.
            const bool was = InUpdate;
            InUpdate = true;
            ds->FetchAll();
            InUpdate = was;
        }
    }
    // Taken after the fetch, which can raise the number of records.
    const int n = RecordTotal();

    // Filter and find panel.
    std::vector<TFilterTest> conds;
    const TcxDataFilter& filter = V->FDataController.FFilter;
    // A condition whose field is not found is left out and so does not restrict the records.
    if (filter.Active())
        for (const TcxFilterCondition& c : filter.FConditions)
            if (TField* f = FieldOf(c.FieldName))
                conds.emplace_back(&c, f);
    std::vector<TField*> findFields;
    const QString find = V->FFindPanel.FText.trimmed();
    // The find text is looked for in the visible columns that have a field. If there are none, the
    // list stays empty and no record passes.
    if (!find.isEmpty())
        for (const TcxGridDBColumn* c : Visible)
            if (TField* f = c->Field())
                findFields.push_back(f);
    Order.reserve(size_t(n));
    if (conds.empty() && find.isEmpty()) {
        for (int r = 0; r < n; ++r)
            Order.push_back(r);
    } else {
        for (int r = 0; r < n; ++r)
            if (RecordPasses(r, conds, findFields, find))
                Order.push_back(r);
    }

    // Sort: grouped columns first (in group order), then sorted columns.
    struct TSortColumn {
        TField* Field;
        bool Desc, Text;
        // Indexed by record, not by position in Order, so the keys stay valid while Order is being
        // sorted.
        std::vector<TSortValue> Keys;
    };
    std::vector<TSortColumn> sorts;
    std::vector<TcxGridDBColumn*> grouped;
    for (int i = 0; i < V->GroupedColumnCount(); ++i)
        if (TField* f = V->GroupedColumns(i)->Field()) {
            // Both lists grow together, so sorts[l] is the column of group level l. The grouping
            // pass below depends on these entries coming first and without gaps.
            grouped.push_back(V->GroupedColumns(i));
            sorts.push_back({f, V->GroupedColumns(i)->SortOrder() == soDescending, IsTextField(f), {}});
        }
    std::vector<TcxGridDBColumn*> sorted;
    for (TcxGridDBColumn* c : V->FColumns)
        if (c->GroupIndex() < 0 && c->SortOrder() != soNone && c->Field())
            sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TcxGridDBColumn* a, const TcxGridDBColumn* b) {
        // Columns without a sort index go last, and the stable sort keeps them in column order.
        // Indexes 1, -1, 0 put the third column first, then the first, then the second.
        const int ia = a->SortIndex() < 0 ? INT_MAX : a->SortIndex(), ib = b->SortIndex() < 0 ? INT_MAX : b->SortIndex();
        return ia < ib;
    });
    for (TcxGridDBColumn* c : sorted)
        sorts.push_back({c->Field(), c->SortOrder() == soDescending, IsTextField(c->Field()), {}});
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity((V->FDataController.Options & dcoCaseInsensitive) ? Qt::CaseInsensitive
                                                                                   : Qt::CaseSensitive);
    if (!sorts.empty()) {
        for (TSortColumn& s : sorts) {
            // Sized for the full record count, though keys are filled just for the records in
            // Order; the entries of filtered-out records stay null and are not compared.
            s.Keys.resize(size_t(n));
            for (int r : Order)
                Peek(r, [&] {
                    TSortValue& k = s.Keys[size_t(r)];
                    if (s.Field->IsNull())
                        return;
                    k.Null = false;
                    if (s.Text)
                        k.Text = collator.sortKey(s.Field->AsString());
                    else if (IsDateField(s.Field))
                        k.Number = s.Field->AsDateTime();
                    else if (s.Field->DataType() == ftBoolean)
                        k.Number = s.Field->AsBoolean() ? 1 : 0;
                    else
                        k.Number = s.Field->AsFloat();
                });
        }
        // Stable, so records that tie on all the sort columns keep their record order.
        std::stable_sort(Order.begin(), Order.end(), [&](int a, int b) {
            for (const TSortColumn& s : sorts) {
                int c = CompareSortValues(s.Keys[size_t(a)], s.Keys[size_t(b)], s.Text);
                // Descending turns the whole comparison round, nulls included, so they come last
                // there.
                if (c != 0)
                    return s.Desc ? c > 0 : c < 0;
            }
            return false;
        });
    }

    // Groups and summaries in one pass. The items' values of a record come
    // from what was read of it before while its stamp stays (in browse
    // state, where record r is recNo r + 1).
    const TcxDataSummaryItems& gitems = summary.FGroup;
    const TcxDataSummaryItems& fitems = summary.FFooter;
    // The slots are laid out as nf footer items followed by ng group items. With two footer items
    // and one group item, the group item is slots[2], and its value in a record's row is v[2].
    const size_t nf = size_t(fitems.Count()), ng = size_t(gitems.Count());
    std::vector<cxgridintern::TSummarySlot> slots;
    slots.reserve(nf + ng);
    for (int i = 0; i < fitems.Count(); ++i)
        slots.push_back(SummarySlot(FieldOf(fitems.Items(i).FieldName), fitems.Items(i).Kind));
    for (int i = 0; i < gitems.Count(); ++i)
        slots.push_back(SummarySlot(FieldOf(gitems.Items(i).FieldName), gitems.Items(i).Kind));
    // Outside browse state held values are neither looked up nor added, but they are not dropped
    // either, so they can serve again when a later run passes the check in Begin.
    const bool hold = !slots.empty() && ds->State() == dsBrowse;
    if (hold)
        SummaryValues.Begin(ds, slots);
    else if (slots.empty())
        SummaryValues.Clear();
    // One buffer shared by all records: what valuesOf returns has to be added up before the next
    // record is read.
    std::vector<cxgridintern::TSummaryValue> read(slots.size());
    // The values of record r while the fields read it.
    auto valuesOf = [&](int r) -> const cxgridintern::TSummaryValue* {
        TRecordStamp stamp;
        if (hold) {
            stamp = ds->RecordStamp(r + 1);
            if (const cxgridintern::TSummaryValue* held = SummaryValues.Find(stamp))
                return held;
        }
        for (size_t i = 0; i < slots.size(); ++i)
            ReadSummaryValue(slots[i], read[i]);
        if (hold)
            SummaryValues.Hold(stamp, read);
        return read.data();
    };
    auto newAcc = [&](std::vector<TAccumulator>& acc, size_t from, size_t count) {
        acc.clear();
        acc.reserve(count);
        for (size_t i = 0; i < count; ++i)
            acc.emplace_back(slots[from + i]);
    };
    std::vector<TAccumulator> footerAcc;
    newAcc(footerAcc, 0, nf);
    const size_t levels = grouped.size();
    // The index in Groups of the group open at each level, or -1. Indexes are kept instead of
    // pointers because adding to Groups can move its elements.
    std::vector<int> open(levels, -1);
    std::vector<std::vector<TAccumulator>> groupAcc(levels);
    // Closes a group that runs to the end of Order. Last is exclusive, and a level with nothing
    // open, as when no record passed, is left alone.
    auto closeGroup = [&](size_t level) {
        const int g = open[level];
        if (g < 0)
            return;
        TGroup& grp = Groups[size_t(g)];
        grp.Last = int(Order.size());
        grp.Sums.resize(ng);
        for (size_t i = 0; i < ng; ++i)
            grp.Sums[i] = groupAcc[level][i].Result();
        open[level] = -1;
    };
    // Adds the record to the open group of every level and to the footer, so an outer group's sums
    // come from its records and not from the sums of its subgroups. That is what keeps averages
    // right: 1, 1 and 4 in two subgroups average 2, not 2.5.
    auto add = [&](const cxgridintern::TSummaryValue* v) {
        for (size_t l = 0; l < levels; ++l)
            for (size_t i = 0; i < ng; ++i)
                if (slots[nf + i].Field)
                    groupAcc[l][i].Add(v[nf + i]);
        for (size_t i = 0; i < nf; ++i)
            if (slots[i].Field)
                footerAcc[i].Add(v[i]);
    };
    const bool needPeek = levels > 0 || !slots.empty();
    for (size_t pos = 0; needPeek && pos < Order.size(); ++pos) {
        const int r = Order[pos];
        // Without groups a record whose values are held is not read.
        if (hold && levels == 0)
            if (const cxgridintern::TSummaryValue* held = SummaryValues.Find(ds->RecordStamp(r + 1))) {
                add(held);
                continue;
            }
        Peek(r, [&] {
            // Open new groups where the group values change.
            size_t changedFrom = levels;
            if (pos == 0) {
                changedFrom = 0;
            } else {
                const int prev = Order[pos - 1];
                // The first level whose key differs decides. A change at level 0 reopens the inner
                // levels too, even if their values stay the same, since they then belong to
                // another parent. Sort keys are compared, so texts that the collator takes as
                // equal share a group.
                for (size_t l = 0; l < levels; ++l)
                    if (CompareSortValues(sorts[l].Keys[size_t(prev)], sorts[l].Keys[size_t(r)], sorts[l].Text) != 0) {
                        changedFrom = l;
                        break;
                    }
            }
            // Runs from the innermost level outwards; testing before the decrement lets the
            // unsigned index stop at 0. With three levels and a change at level 1 it closes 2,
            // then 1.
            for (size_t l = levels; l-- > changedFrom;) {
                if (open[l] >= 0) {
                    // The record at pos already belongs to the next group. A group over positions
                    // 0 to 2 gets First 0 and Last 3.
                    Groups[size_t(open[l])].Last = int(pos);
                    TGroup& grp = Groups[size_t(open[l])];
                    grp.Sums.resize(ng);
                    for (size_t i = 0; i < ng; ++i)
                        grp.Sums[i] = groupAcc[l][i].Result();
                    open[l] = -1;
                }
            }
            // Opened from the outside in, because a new group takes its parent from open[l - 1],
            // which must already point to the new outer group.
            for (size_t l = changedFrom; l < levels; ++l) {
                TGroup grp;
                grp.Level = int(l);
                grp.Parent = l > 0 ? open[l - 1] : -1;
                grp.First = int(pos);
                TField* f = sorts[l].Field;
                // The caption and the path value come from the group's first record, which Peek
                // has at hand here.
                grp.Text = f->DisplayText();
                // The parent's path is carried along, so equal values under different parents give
                // different paths.
                grp.Path = (grp.Parent >= 0 ? Groups[size_t(grp.Parent)].Path : QString()) + QChar(0x1e)
                    + EncodeVariant(f->AsVariant());
                Groups.push_back(std::move(grp));
                const int gi = int(Groups.size()) - 1;
                if (l == 0)
                    TopGroups.push_back(gi);
                else
                    Groups[size_t(open[l - 1])].Children.push_back(gi);
                open[l] = gi;
                newAcc(groupAcc[l], nf, ng);
            }
            // After the groups are opened, so that the record counts in the new group and not in
            // the one just closed.
            if (!slots.empty())
                add(valuesOf(r));
        });
    }
    // The loop closes a group when a later record differs, so the last group of each level is
    // still open here.
    for (size_t l = levels; l-- > 0;)
        closeGroup(l);
    // A count without a field gives the number of records shown, nulls or not. Other items without
    // a field keep the Null set at the start.
    for (int i = 0; i < fitems.Count(); ++i) {
        if (slots[size_t(i)].Field)
            summary.FFooterValues[size_t(i)] = footerAcc[size_t(i)].Result();
        else if (fitems.Items(i).Kind == skCount)
            summary.FFooterValues[size_t(i)] = int(Order.size());
    }
    // Called last, when the footer values and the groups' sums are in place.
    if (summary.OnAfterSummary)
        summary.OnAfterSummary(summary);
}

// Keeps the held values if the data set, its Epoch and Computed marks and the slots are as before,
// and drops them otherwise. It has to run before Find and Hold, which take the row width from
// FSlots.
void cxgridintern::TSummaryValues::Begin(const TDataSet* ds, const std::vector<TSummarySlot>& slots)
{
    const TRecordStamp now = ds->RecordStamp(0);
    if (FDataSet == ds && FEpoch == now.Epoch && FComputed == now.Computed && FSlots == slots)
        return;
    // Clear also resets the four marks, so they are set after it.
    Clear();
    FDataSet = ds;
    FEpoch = now.Epoch;
    FComputed = now.Computed;
    FSlots = slots;
}

// Versions are stored raised by one, so that 0 can mean that nothing is held. A row held at
// version 3 is stored as 4 and is found again just while its stamp still says 3.
const cxgridintern::TSummaryValue* cxgridintern::TSummaryValues::Find(const TRecordStamp& s) const
{
    if (s.Row < 0 || size_t(s.Row) >= FVersions.size() || FVersions[size_t(s.Row)] == 0
        || FVersions[size_t(s.Row)] != s.Version + 1)
        return nullptr;
    // The values lie in one flat array, a run of FSlots.size() per row: with three slots, row 2
    // starts at 6. The pointer holds until Hold enlarges the array or Clear empties it.
    return &FValues[size_t(s.Row) * FSlots.size()];
}

void cxgridintern::TSummaryValues::Hold(const TRecordStamp& s, const std::vector<TSummaryValue>& values)
{
    if (s.Row < 0 || values.size() != FSlots.size())
        return;
    const size_t row = size_t(s.Row);
    if (row >= FVersions.size()) {
        // Rows skipped over get version 0 and so count as not held. Both arrays must grow
        // together, since Find checks the size of FVersions alone.
        FVersions.resize(row + 1, 0);
        FValues.resize((row + 1) * FSlots.size());
    }
    std::copy(values.begin(), values.end(), FValues.begin() + std::ptrdiff_t(row * FSlots.size()));
    FVersions[row] = s.Version + 1;
}

void cxgridintern::TSummaryValues::Clear()
{
    FDataSet = nullptr;
    FEpoch = -1;
    FComputed = 0;
    FSlots.clear();
    FVersions.clear();
    FValues.clear();
}

// Appends the rows of group g: its header, then its subgroups or records if expanded, then its
// footer. In a row, Ref is an index in Groups for headers and footers but a record index for data.
// With all set, collapsed groups are opened too.
void TcxGridDBTableView::TImpl::FlattenGroup(std::vector<TRow>& out, int g, bool all) const
{
    const TGroup& grp = Groups[size_t(g)];
    out.push_back({rkGroup, quint8(grp.Level), g});
    const bool expanded = all || GroupExpanded(grp);
    if (expanded) {
        // Groups above the innermost level have children and list their records through them;
        // listing First to Last here as well would show the records twice.
        if (!grp.Children.empty()) {
            for (int c : grp.Children)
                FlattenGroup(out, c, all);
        } else {
            for (int p = grp.First; p < grp.Last; ++p)
                out.push_back({rkData, quint8(grp.Level + 1), Order[size_t(p)]});
        }
    }
    const TcxGridGroupFootersMode mode = V->FOptionsView.FGroupFooters;
    // Comes after the content, so that nested footers run from the innermost group outwards. In
    // the gfVisibleWhenExpanded mode a collapsed group gets none.
    if (mode == gfAlwaysVisible || (mode == gfVisibleWhenExpanded && expanded))
        out.push_back({rkGroupFooter, quint8(grp.Level), g});
}

void TcxGridDBTableView::TImpl::Flatten(std::vector<TRow>& out, bool all) const
{
    out.clear();
    // True without grouping, and also when grouping is on but no record passed; then Order is
    // empty and so is the list.
    if (Groups.empty()) {
        out.reserve(Order.size());
        for (int r : Order)
            out.push_back({rkData, 0, r});
        return;
    }
    for (int g : TopGroups)
        FlattenGroup(out, g, all);
}

// Gives the row in RowList that shows the record, or -1 if it has none, as when it is filtered out
// or its group is collapsed. The reverse table is built on the first call and reused until
// RowOfRecordValid is reset, so a change of RowList must reset that flag.
int TcxGridDBTableView::TImpl::RowOfRecord(int record)
{
    if (!RowOfRecordValid) {
        RowOfRecordCache.assign(size_t(RecordTotal()), -1);
        // Group and footer rows are skipped because their Ref is a group index, which could be
        // mistaken for a record.
        for (size_t i = 0; i < RowList.size(); ++i)
            if (RowList[i].Kind == rkData && RowList[i].Ref >= 0 && RowList[i].Ref < int(RowOfRecordCache.size()))
                RowOfRecordCache[size_t(RowList[i].Ref)] = int(i);
        RowOfRecordValid = true;
    }
    return record >= 0 && record < int(RowOfRecordCache.size()) ? RowOfRecordCache[size_t(record)] : -1;
}
