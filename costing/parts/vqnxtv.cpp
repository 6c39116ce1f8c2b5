/*
 * Shows the parts of a data set as an always open tree and keeps the tree's current item and the
 * data set's current record together. A data link reports changes: those of content or order
 * rebuild the tree through Felepites, a mere scroll only moves the selection through AktualisSor.
 * In the other direction, selecting or double-clicking an item locates its record by kod. FEpites
 * is shared by all these paths and stops one side's change from echoing back from the other.
 */
#include "costing/parts/vqnxtv.h"

#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"

#include <map>
#include <vector>
#include "platform/core/utf8.h"

namespace {

}  // namespace

// ------------------------------------------------------------------ TcxVQNXTagFa

TcxVQNXTagFa::TcxVQNXTagFa(QWidget* Parent) : QTreeWidget(Parent)
{
    // every collapse is refused: the tree stays open
    connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* it) { it->setExpanded(true); });
}

// Searches the colOldal column by prefix at every level of the tree and jumps to the first hit;
// without a hit the selection stays.
void TcxVQNXTagFa::keyboardSearch(const QString& Keres)
{
    if (Keres.isEmpty())
        return;
    const QList<QTreeWidgetItem*> talalat =
        findItems(Keres, Qt::MatchStartsWith | Qt::MatchRecursive, TVQNXTVForm::colOldal);
    if (!talalat.isEmpty())
        setCurrentItem(talalat.first(), TVQNXTVForm::colOldal);
}

// ------------------------------------------------------------------ the link to the part data set

class TVQNXTVForm::TKapcsolat : public TDataLink {
public:
    explicit TKapcsolat(TVQNXTVForm* Form) : FForm(Form) {}

protected:
    void ActiveChanged() override { FForm->Felepites(); }
    void DataSetChanged() override { FForm->Felepites(); }
    // Scrolling leaves the items as they are, so only the selection is moved instead of building
    // the tree again.
    void DataSetScrolled(int) override { FForm->AktualisSor(); }
    void RecordsInserted(int, int) override { FForm->Felepites(); }
    void RecordDeleted(int) override { FForm->Felepites(); }
    void RecordMoved(int, int) override { FForm->Felepites(); }

private:
    TVQNXTVForm* FForm;
};

// ------------------------------------------------------------------ TVQNXTVForm

TVQNXTVForm::TVQNXTVForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FKapcsolat(std::make_unique<TKapcsolat>(this)),
      FNevMezo(L("tipus_nev"))
{
    setupUi(this);
    for (int c : {colKod, colSorszam, colFelso})
        tvTagok->resizeColumnToContents(c);
    connect(tvTagok, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        TDataSet* d = FKapcsolat->DataSet();
        if (FEpites || !it || !d || !d->Active())
            return;
        // Locate scrolls the data set, and the link would answer with AktualisSor; the flag holds
        // that back while the selection is still changing.
        FEpites = true;
        d->Locate(L("kod"), it->data(colNev, KodSzerep));
        FEpites = false;
    });
    connect(tvTagok, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it, int) {
        TDataSet* d = FKapcsolat->DataSet();
        if (it && d && d->Active()) {
            // Positions the data set again before the callback, so that OnDblClick finds the
            // clicked part as the current record. The callback runs even without an active data
            // set.
            FEpites = true;
            d->Locate(L("kod"), it->data(colNev, KodSzerep));
            FEpites = false;
        }
        if (OnDblClick)
            OnDblClick();
    });
}

TVQNXTVForm::~TVQNXTVForm()
{
    // Detached while the form and its tree still exist, because the link's events call straight
    // into the form.
    FKapcsolat->SetDataSource(nullptr);
}

void TVQNXTVForm::SetDataSource(TDataSource* Source)
{
    FKapcsolat->SetDataSource(Source);
    Felepites();
}

void TVQNXTVForm::SetNevMezo(const QString& Mezo)
{
    FNevMezo = Mezo;
    Felepites();
}

void TVQNXTVForm::Felepites()
{
    if (FEpites)
        return;
    // The loop below moves through the data set, whose events come back here through the link; the
    // flag keeps them from starting a nested rebuild. Every exit has to clear it, or the tree
    // would stop following the data.
    FEpites = true;
    tvTagok->clear();
    TDataSet* d = FKapcsolat->DataSet();
    if (!d || !d->Active() || !FKapcsolat->Active()) {
        FEpites = false;
        return;
    }
    const auto mezo = [d](const QString& n) {
        TField* f = d->FindField(n);
        return f ? f->AsString() : QString();
    };
    // A name's position in this list is the number of the column it fills, so the order must match
    // the tree's columns. A field the data set lacks gives an empty cell.
    const QStringList mezok = {FNevMezo,  L("oldal"),     L("szin1"),         L("szin2"),         L("gepnev"),
                               L("papirnev"), L("papirsuly"), L("maxoldal"), L("kod"), L("tag_fosorszam"),
                               L("tag_parent")};
    // Filling the tree walks through all records, so the user's place is saved here and restored
    // afterwards if it is still valid.
    const TBookmark hely = d->GetBookmark();
    std::map<int, QTreeWidgetItem*> elemek;
    // Items are collected first and linked in a second pass, since a part may come before its
    // parent in the data set.
    std::vector<std::pair<int, QTreeWidgetItem*>> sorok;
    {
        const TDisableControls tiltas(d);
        for (d->First(); !d->Eof(); d->Next()) {
            auto* it = new QTreeWidgetItem;
            for (int c = 0; c < mezok.size(); ++c)
                it->setText(c, mezo(mezok[c]));
            const int kod = d->FieldByName(L("kod"))->AsInteger();
            it->setData(colNev, KodSzerep, kod);
            elemek[kod] = it;
            TField* felso = d->FindField(L("tag_parent"));
            // A null or absent parent becomes -1, which the second pass takes as top level.
            sorok.emplace_back(felso && !felso->IsNull() ? felso->AsInteger() : -1, it);
        }
        if (d->BookmarkValid(hely))
            d->GotoBookmark(hely);
    }
    // a part under a missing parent, or under its own descendant, stands at the top
    const auto alatta = [](QTreeWidgetItem* Felso, const QTreeWidgetItem* Elem) {
        for (QTreeWidgetItem* p = Felso; p; p = p->parent())
            if (p == Elem)
                return true;
        return false;
    };
    // With part 5 under 7 and part 7 under 5, item 5 is hung under 7 first; for 7 the walk up from
    // 5 then meets 7 itself, so 7 goes to the top. A part naming itself as parent is caught in the
    // same way.
    for (const auto& [felso, it] : sorok) {
        auto m = elemek.find(felso);
        if (felso != -1 && m != elemek.end() && !alatta(m->second, it))
            m->second->addChild(it);
        else
            tvTagok->addTopLevelItem(it);
    }
    tvTagok->expandAll();
    // Cleared before AktualisSor, which would otherwise return at once and leave no part selected.
    FEpites = false;
    AktualisSor();
}

void TVQNXTVForm::AktualisSor()
{
    TDataSet* d = FKapcsolat->DataSet();
    if (FEpites || !d || !d->Active() || d->IsEmpty())
        return;
    const QVariant kod = d->FieldByName(L("kod"))->AsInteger();
    // Setting the current item fires currentItemChanged; with the flag up, that handler does not
    // locate the record a second time.
    FEpites = true;
    for (QTreeWidgetItemIterator i(tvTagok); *i; ++i)
        if ((*i)->data(colNev, KodSzerep) == kod) {
            tvTagok->setCurrentItem(*i);
            break;
        }
    FEpites = false;
}
