// Storing a view's layout into an ini file or a stream and restoring it.
#include "platform/grid/internal/cxgridimpl.h"

#include "platform/core/inifile.h"

#include <QFile>

#include <algorithm>

using cxgridintern::DecodeVariant;
using cxgridintern::EncodeVariant;

namespace {

// Both names end the section headings that StoreView writes and RestoreView looks up, so changing
// either makes stored layouts unreadable. A view stored as "Main" with a column "Price" gives
// "Main: TcxGridDBTableView" and "Main/Price: TcxGridDBColumn".
const QString ViewClass = QStringLiteral("TcxGridDBTableView");
const QString ColumnClass = QStringLiteral("TcxGridDBColumn");

QString KindName(TcxSummaryKind k)
{
    // Indexed by the enum value, so the names must keep the order of TcxSummaryKind from skNone to
    // skAverage.
    static const char* names[] = {"None", "Sum", "Min", "Max", "Count", "Average"};
    return QString::fromLatin1(names[int(k)]);
}

TcxSummaryKind KindOfName(const QString& s)
{
    // Searches through KindName, so one table serves both directions. Case is ignored, and an
    // unknown word ends as skNone.
    for (int k = skNone; k <= skAverage; ++k)
        if (KindName(TcxSummaryKind(k)).compare(s, Qt::CaseInsensitive) == 0)
            return TcxSummaryKind(k);
    return skNone;
}

void StoreView(TcxGridDBTableView* v, TIniFile& ini, TcxGridStorageOptions options, const QString& name)
{
    const QString section = name + QStringLiteral(": ") + ViewClass;
    const QString prefix = name + QLatin1Char('/');
    // The view's earlier sections go first, or a column deleted since the last store would come
    // back on restore. The prefix ends in a slash, so storing "Main" leaves "Main2/Price:
    // TcxGridDBColumn" alone.
    for (const QString& s : ini.ReadSections())
        if (s.compare(section, Qt::CaseInsensitive) == 0 || s.startsWith(prefix, Qt::CaseInsensitive))
            ini.EraseSection(s);
    ini.WriteInteger(section, QStringLiteral("Version"), 1);
    ini.WriteInteger(section, QStringLiteral("ColumnCount"), v->ColumnCount());
    ini.WriteBool(section, QStringLiteral("Footer"), v->OptionsView().Footer());
    ini.WriteInteger(section, QStringLiteral("GroupFooters"), int(v->OptionsView().GroupFooters()));
    const auto* dc = v->DataController();
    // The section was erased above, so storing without gsoUseFilter also drops a filter stored
    // earlier.
    if (options & gsoUseFilter) {
        const TcxDataFilter& f = dc->Filter();
        ini.WriteBool(section, QStringLiteral("FilterActive"), f.Active());
        ini.WriteInteger(section, QStringLiteral("FilterCount"), f.Count());
        for (int i = 0; i < f.Count(); ++i) {
            const TcxFilterCondition& c = f.Items(i);
            // RestoreView splits this line at the tabs and reads the parts by position. The
            // operator is kept as its number, so renumbering TcxFilterOperatorKind changes the
            // meaning of stored filters.
            ini.WriteString(section, QStringLiteral("Filter%1").arg(i),
                            QStringList{c.FieldName, QString::number(int(c.Operator)), EncodeVariant(c.Value),
                                        c.DisplayValue}.join(QLatin1Char('\t')));
        }
        ini.WriteString(section, QStringLiteral("FindText"), v->FindPanel().SearchText());
    }
    if (options & gsoUseSummary) {
        // Writes either summary list under its own key prefix: two footer items give
        // FooterSummaryCount=2, FooterSummary0 and FooterSummary1. The count is written for an
        // empty list too, which lets the restore tell "no summaries" from "not stored".
        auto store = [&](const QString& key, const TcxDataSummaryItems& items) {
            ini.WriteInteger(section, key + QStringLiteral("Count"), items.Count());
            for (int i = 0; i < items.Count(); ++i) {
                const TcxDataSummaryItem& it = items.Items(i);
                ini.WriteString(section, key + QString::number(i),
                                QStringList{it.FieldName, KindName(it.Kind), it.Format,
                                            it.Position == spGroup ? QStringLiteral("Group") : QStringLiteral("Footer"),
                                            it.ColumnName}.join(QLatin1Char('\t')));
            }
        };
        store(QStringLiteral("FooterSummary"), dc->Summary().FooterSummaryItems());
        store(QStringLiteral("GroupSummary"), dc->Summary().DefaultGroupSummaryItems());
    }
    // A column is known by its name in the heading; the index, sort and group places are plain
    // values that RestoreView puts back in order itself.
    for (int i = 0; i < v->ColumnCount(); ++i) {
        const TcxGridDBColumn* c = v->Columns(i);
        const QString cs = prefix + c->Name() + QStringLiteral(": ") + ColumnClass;
        ini.WriteString(cs, QStringLiteral("FieldName"), c->DataBinding.FieldName);
        ini.WriteInteger(cs, QStringLiteral("Index"), i);
        ini.WriteBool(cs, QStringLiteral("Visible"), c->Visible());
        ini.WriteInteger(cs, QStringLiteral("Width"), c->Width());
        ini.WriteInteger(cs, QStringLiteral("SortOrder"), int(c->SortOrder()));
        ini.WriteInteger(cs, QStringLiteral("SortIndex"), c->SortIndex());
        ini.WriteInteger(cs, QStringLiteral("GroupIndex"), c->GroupIndex());
    }
}

// Reads all column sections into memory before it touches the view, then applies deletions,
// columns, groups, footers, filter and summaries inside one update.
void RestoreView(TcxGridDBTableView* v, const TIniFile& ini, bool creating, bool deleting,
                 TcxGridStorageOptions options, const QString& name)
{
    const QString section = name + QStringLiteral(": ") + ViewClass;
    // Without the view's section nothing changes. The return stands before BeginUpdate, so it
    // leaves no update open.
    if (!ini.SectionExists(section))
        return;
    const QString prefix = name + QLatin1Char('/');
    struct TStored {
        QString Name, FieldName;
        int Index, Width, SortOrder, SortIndex, GroupIndex;
        bool Visible;
    };
    std::vector<TStored> stored;
    const QString suffix = QStringLiteral(": ") + ColumnClass;
    for (const QString& s : ini.ReadSections()) {
        if (!s.startsWith(prefix, Qt::CaseInsensitive) || !s.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        TStored t;
        // Cuts the column name out of the heading: "Main/Price: TcxGridDBColumn" has 27
        // characters, less 5 for the prefix and 17 for the suffix, which leaves the 5 of "Price".
        t.Name = s.mid(prefix.size(), s.size() - prefix.size() - suffix.size());
        t.FieldName = ini.ReadString(s, QStringLiteral("FieldName"), QString());
        t.Index = ini.ReadInteger(s, QStringLiteral("Index"), 0);
        t.Visible = ini.ReadBool(s, QStringLiteral("Visible"), true);
        t.Width = ini.ReadInteger(s, QStringLiteral("Width"), -1);   // none stored: the column sizes itself
        // With these keys missing the column comes back unsorted and ungrouped; -1 stands for no
        // place in the sorting or grouping.
        t.SortOrder = ini.ReadInteger(s, QStringLiteral("SortOrder"), 0);
        t.SortIndex = ini.ReadInteger(s, QStringLiteral("SortIndex"), -1);
        t.GroupIndex = ini.ReadInteger(s, QStringLiteral("GroupIndex"), -1);
        stored.push_back(t);
    }
    // The loop below hands out places from left to right, so the columns must come in their stored
    // order, not in that of the sections.
    std::sort(stored.begin(), stored.end(), [](const TStored& a, const TStored& b) { return a.Index < b.Index; });
    v->BeginUpdate();
    // Runs backwards, so a deletion does not shift the columns still to be checked.
    if (deleting)
        for (int i = v->ColumnCount() - 1; i >= 0; --i) {
            TcxGridDBColumn* c = v->Columns(i);
            if (std::none_of(stored.begin(), stored.end(), [&](const TStored& t) {
                    return t.Name.compare(c->Name(), Qt::CaseInsensitive) == 0;
                }))
                v->DeleteColumn(c);
        }
    // Ungroups every column, also those the layout does not mention, so that the group pass below
    // counts up from zero.
    for (int i = 0; i < v->ColumnCount(); ++i)
        v->Columns(i)->SetGroupIndex(-1);
    // Counts the columns actually placed. With A, B and C stored and B neither present nor
    // created, A gets 0 and C gets 1, without a gap.
    int place = 0;
    for (const TStored& t : stored) {
        TcxGridDBColumn* c = v->FindItemByName(t.Name);
        // The new column needs its name at once, since the group pass below looks it up by name.
        if (!c && creating) {
            c = v->CreateColumn();
            c->SetName(t.Name);
            c->DataBinding.FieldName = t.FieldName;
        }
        if (!c)
            continue;
        c->SetIndex(place++);
        c->SetVisible(t.Visible);
        if (t.Width >= 0)
            c->SetWidth(t.Width);
        // Clamped before the cast, so a number outside the enum, such as 7 in an edited file,
        // becomes 2.
        c->SetSortOrder(TcxDataSortOrder(std::clamp(t.SortOrder, 0, 2)));
        c->SetSortIndex(t.SortIndex);
    }
    // Groups in their stored order.
    std::vector<const TStored*> grouped;
    // The pointers stay valid because the stored list no longer changes from here on.
    for (const TStored& t : stored)
        if (t.GroupIndex >= 0)
            grouped.push_back(&t);
    std::sort(grouped.begin(), grouped.end(), [](auto* a, auto* b) { return a->GroupIndex < b->GroupIndex; });
    // Each column joins behind those already grouped, which closes gaps: stored group places 0 and
    // 2 become 0 and 1 when the column of place 1 is gone.
    for (const TStored* t : grouped)
        if (TcxGridDBColumn* c = v->FindItemByName(t->Name))
            c->SetGroupIndex(v->GroupedColumnCount());
    // Layouts stored before the footer switches were kept leave them alone.
    if (ini.ValueExists(section, QStringLiteral("Footer")))
        v->OptionsView().SetFooter(ini.ReadBool(section, QStringLiteral("Footer"), false));
    if (ini.ValueExists(section, QStringLiteral("GroupFooters")))
        v->OptionsView().SetGroupFooters(TcxGridGroupFootersMode(
            std::clamp(ini.ReadInteger(section, QStringLiteral("GroupFooters"), 0), 0, int(gfAlwaysVisible))));
    auto* dc = v->DataController();
    // The filter is replaced as a whole: a layout without filter keys clears the view's conditions
    // and the find text.
    if (options & gsoUseFilter) {
        TcxDataFilter& f = dc->Filter();
        f.Clear();
        const int n = ini.ReadInteger(section, QStringLiteral("FilterCount"), 0);
        for (int i = 0; i < n; ++i) {
            const QStringList p = ini.ReadString(section, QStringLiteral("Filter%1").arg(i), QString()).split(QLatin1Char('\t'));
            // A missing entry splits into a single part and is skipped. The display text may be
            // absent and is then empty.
            if (p.size() >= 3)
                f.AddItem(p[0], TcxFilterOperatorKind(std::clamp(p[1].toInt(), 0, int(foIsNotNull))), DecodeVariant(p[2]),
                          p.value(3));
        }
        f.SetActive(ini.ReadBool(section, QStringLiteral("FilterActive"), true));
        v->FindPanel().SetSearchText(ini.ReadString(section, QStringLiteral("FindText"), QString()));
    }
    if (options & gsoUseSummary) {
        auto restore = [&](const QString& key, TcxDataSummaryItems& items) {
            // Unlike the filter, a summary list without a stored count stays as it is, while a
            // stored count of 0 empties it.
            if (!ini.ValueExists(section, key + QStringLiteral("Count")))
                return;
            items.Clear();
            const int n = ini.ReadInteger(section, key + QStringLiteral("Count"), 0);
            for (int i = 0; i < n; ++i) {
                const QStringList p = ini.ReadString(section, key + QString::number(i), QString()).split(QLatin1Char('\t'));
                if (p.size() < 2)
                    continue;
                TcxDataSummaryItem& it = items.Add(p[0], KindOfName(p[1]), p.value(2));
                // Any word other than "Group" puts the item in the footer.
                it.Position = p.value(3) == QStringLiteral("Group") ? spGroup : spFooter;
                it.ColumnName = p.value(4);
            }
        };
        restore(QStringLiteral("FooterSummary"), dc->Summary().FooterSummaryItems());
        restore(QStringLiteral("GroupSummary"), dc->Summary().DefaultGroupSummaryItems());
    }
    // A stored layout cannot bring back a column whose field is hidden.
    for (int i = 0; i < v->ColumnCount(); ++i)
        if (const TField* f = v->Columns(i)->Field(); f && !f->Visible())
            v->Columns(i)->SetVisible(false);
    // Closes the BeginUpdate above, so a return added between the two would leave the view in its
    // update.
    v->EndUpdate();
}

}   // namespace

void TcxGridDBTableView::StoreToIniFile(const QString& fileName, bool recreate, TcxGridStorageOptions options,
                                        const QString& storedName)
{
    // Must come before the ini object is made from the file. Without recreate the file stays and
    // keeps the sections of other views.
    if (recreate)
        QFile::remove(fileName);
    TIniFile ini(fileName);
    // An empty stored name falls back to the view's own name, so a layout stored under a given
    // name has to be restored under the same one.
    StoreView(this, ini, options, storedName.isEmpty() ? Name() : storedName);
    ini.UpdateFile();
}

void TcxGridDBTableView::RestoreFromIniFile(const QString& fileName, bool childrenCreating, bool childrenDeleting,
                                            TcxGridStorageOptions options, const QString& storedName)
{
    if (!QFile::exists(fileName))
        return;
    TIniFile ini(fileName);
    RestoreView(this, ini, childrenCreating, childrenDeleting, options, storedName.isEmpty() ? Name() : storedName);
}

void TcxGridDBTableView::StoreToStream(QByteArray& stream, TcxGridStorageOptions options, const QString& storedName)
{
    // No file takes part: the layout is built in the ini object, taken out as text and encoded as
    // UTF-8, which RestoreFromStream decodes again.
    TIniFile ini(QString(), TIniFile::TEncoding::Utf8);
    StoreView(this, ini, options, storedName.isEmpty() ? Name() : storedName);
    // Assigned, not appended, so whatever the array held before is replaced.
    stream = ini.ToText().toUtf8();
}

void TcxGridDBTableView::RestoreFromStream(const QByteArray& stream, bool childrenCreating, bool childrenDeleting,
                                           TcxGridStorageOptions options, const QString& storedName)
{
    TIniFile ini(QString(), TIniFile::TEncoding::Utf8);
    // A text without this view's section, an empty one included, leaves the view unchanged through
    // the check in RestoreView.
    ini.SetText(QString::fromUtf8(stream));
    RestoreView(this, ini, childrenCreating, childrenDeleting, options, storedName.isEmpty() ? Name() : storedName);
}
