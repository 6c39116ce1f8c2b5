/*
 * Shows the templates as a tree grouped by template group, either for browsing or for choosing
 * one, and creates job bag work from a template. Frissites is the centre: it runs the query of
 * SablonSQL, has Kitoltes rebuild the tree, restores the selection and updates the detail fields.
 * The tree items carry the template's code, note, description and picture index in data roles, so
 * the detail fields need no further query. Actions take their template from AktualisKod and do
 * nothing when it is not positive. Those that change templates finish with Frissites.
 */
#include "jobbag/frmsablonok.h"

#include "communication/attachments/fajlok.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/frmsablonmod.h"
#include "jobbag/frmsablontaska.h"
#include "jobbag/globalimagelist.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/imagelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <cstdlib>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace frmSablonok {

bool SablonValasztas(int& SablonKod, int Muvelet)
{
    (void)Muvelet;
    GlobalImageList::GetGlobalImageList();
    std::unique_ptr<Tfrm_Sablonok> f(CreateForm<Tfrm_Sablonok>(nullptr));
    f->SetValasztas(true);
    // Without a starting code the selection made by the constructor's Frissites stays.
    if (SablonKod > 0)
        f->Pozicio(SablonKod);
    // OK without a selected template counts as no choice, so SablonKod is never overwritten with
    // -1.
    if (f->ShowModal() != mrOk || f->AktualisKod() <= 0)
        return false;
    SablonKod = f->AktualisKod();
    return true;
}

void SablonokMegjelenitese()
{
    GlobalImageList::GetGlobalImageList();
    std::unique_ptr<Tfrm_Sablonok> f(CreateForm<Tfrm_Sablonok>(nullptr));
    f->SetValasztas(false);
    f->ShowModal();
}

int TaskaSablonbol(int SablonKod, int Szam)
{
    // Checked before the transaction starts, so a deleted template (ajanlat -3) or an ordinary
    // work is refused before anything is copied.
    if (!TervixQuery::SQLHasRows(L("select kod from munka where kod=:kod and ajanlat=-2"), {L("kod")}, {SablonKod}))
        throw Exception(L("Nem létező sablon!"));
    // Copying the work, resetting its verzio and filling the job bag belong together and are
    // committed as one.
    TPgTransaction tr(DefaultPgConnection());
    const int uj = GetGyekData()->VerzioMasolas(SablonKod, -1, Szam, -1, false);
    if (uj < 0)
        throw Exception(L("A sablon másolása nem sikerült!"));
    // The picture code of the template is no version of the job bag's work.
    TervixQuery::ExecSQLParams(L("update munka set verzio=0 where kod=:kod"), {L("kod")}, {uj});
    // A value missing from the template keeps the job bag's own value through coalesce; fsc alone
    // is taken over as it stands. For a template without a sablontaska row the update touches
    // nothing.
    TervixQuery::ExecSQLParams(
        L("update taska set cikkszam=coalesce(s.cikkszam, taska.cikkszam), ean=coalesce(s.ean, taska.ean),"
          " ean2=coalesce(s.ean2, taska.ean2), ean3=coalesce(s.ean3, taska.ean3),"
          " kateg=coalesce(s.kateg, taska.kateg), termekdij=coalesce(s.termekdij, taska.termekdij), fsc=s.fsc,"
          " fsctipus=coalesce(s.fsctipus, taska.fsctipus), vtsz=coalesce(s.vtsz, taska.vtsz),"
          " ear=coalesce(s.ear, taska.ear), dev=coalesce(s.dev, taska.dev),"
          " szamlaarfolyam=coalesce(s.szamlaarfolyam, taska.szamlaarfolyam),"
          " szamlamemo=coalesce(s.szamlamemo, taska.szamlamemo), ajanlat=coalesce(s.ajanlat, taska.ajanlat),"
          " verzio=coalesce(s.verzio, taska.verzio), elomemo=coalesce(s.elomemo, taska.elomemo),"
          " nyommemo=coalesce(s.nyommemo, taska.nyommemo), kotmemo=coalesce(s.kotmemo, taska.kotmemo),"
          " alvmemo=coalesce(s.alvmemo, taska.alvmemo), szallmemo=coalesce(s.szallmemo, taska.szallmemo)"
          " from sablontaska s where s.sablonkod=:sablon and taska.szam=:szam"),
        {L("sablon"), L("szam")}, {SablonKod, Szam});
    tr.Commit();
    // Logged after the commit, so the entry describes a job bag that really received the work.
    TervixNaplo::Naploz(L("Táska sablonból. Sablon: %1, táska: %2, munka: %3").arg(SablonKod).arg(Szam).arg(uj));
    return uj;
}

}  // namespace frmSablonok

Tfrm_Sablonok::Tfrm_Sablonok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsSablonok = CreateTervixQuery(this, QString(), false, L("kod"));
    dsSablonok->setObjectName(L("dsSablonok"));
    Csoportok = CreateTervixQuery(this, L("select kod, nev from sablcsop order by nev"));
    CsoportSource = new TDataSource(this);
    CsoportSource->SetDataSet(Csoportok);
    setupUi(this);
    cbNezet->addItems({L("Mozaik"), L("Lista"), L("Részletek"), L("Ikonok")});
    Csoportok->Open();
    CsoportCombo->SetListSource(CsoportSource);
    CsoportCombo->SetKeyFieldNames(L("kod"));
    CsoportCombo->SetListFieldNames(L("nev"));
    DBWinExplorer->setHeaderLabels({L("Megnevezés"), L("Leírás")});
    {
        TTervixLocalAppStore store;
        cbNezet->setCurrentIndex(store.LocalIni()->ReadInteger(L("Tervix"), L("SablonNezetmod"), 0));
    }
    // Called directly because the change signal is not connected yet, and index 0 would not count
    // as a change anyway.
    NezetValtas(cbNezet->currentIndex());
    connect(cbNezet, &QComboBox::currentIndexChanged, this, [this](int i) { NezetValtas(i); });
    connect(chkCsoport, &QCheckBox::toggled, this, [this] { Frissites(); });
    CsoportCombo->OnEditValueChanged = [this](QObject*) {
        // The group matters to the query only while the filter is ticked, so other changes of the
        // combo need no reload.
        if (chkCsoport->isChecked())
            Frissites();
    };
    connect(DBWinExplorer, &QTreeWidget::currentItemChanged, this, [this] { AktualisValtozott(); });
    connect(DBWinExplorer, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The OK button is visible only in choosing mode; in browsing mode a double click
        // therefore accepts nothing.
        if (btnOK->isVisible())
            btnOKClick();
    });
    connect(btnKinyit, &QPushButton::clicked, DBWinExplorer, &QTreeWidget::expandAll);
    connect(btnBezar, &QPushButton::clicked, DBWinExplorer, &QTreeWidget::collapseAll);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
    connect(btnTaskaAdatok, &QPushButton::clicked, this, [this] { btnTaskaAdatokClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { btnMasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] {
        Csoportok->Close();
        Csoportok->Open();
        Frissites();
    });
    btnBezaras->SetModalResult(mrCancel);
    // Comes last, since it reads the filter controls and fills the tree prepared above.
    Frissites();
}

Tfrm_Sablonok::~Tfrm_Sablonok() = default;

void Tfrm_Sablonok::SetValasztas(bool Value) { btnOK->setVisible(Value); }

// The group code is stored negated in munka.taska: -7 joins to group 7. The left join keeps
// templates that have no group. The :csoport parameter is present only when the filter is ticked,
// so Frissites must bind it under the same condition.
QString Tfrm_Sablonok::SablonSQL() const
{
    QString s = L("select munka.kod, verzio as kepID, munka.ajanlat, munka.meretx, munka.merety, munka.pld, munka.cim,"
                  " munka.taska, munka.kottipus, munka.oldal, munka.memo, sablcsop.nev as csoportnev\n"
                  "from munka left join sablcsop on sablcsop.kod = -munka.taska\n"
                  "where munka.ajanlat = -2\n");
    if (chkCsoport->isChecked())
        s += L("and -munka.taska=:csoport\n");
    return s + L("order by munka.cim");
}

// Builds the description from the current row of the query. Sizes and copies are rounded to whole
// numbers, so 209.6 by 297 gives "Méret: 210 mm * 297 mm". The parts are separated by a carriage
// return, which Kitoltes replaces for the one-line column.
QString Tfrm_Sablonok::Leiras(TDataSet* Sablon)
{
    auto i = [Sablon](const char* m) { return QString::number(qRound(Sablon->FieldByName(L(m))->AsFloat())); };
    return L("Méret: %1 %2 * %3 %4 ").arg(i("meretx"), L("mm"), i("merety"), L("mm")) + u'\r'
           + L("Példányszám: %1 db").arg(i("pld")) + u'\r' + L("Terjedelem") + L(": %1 oldal").arg(Sablon->FieldByName(L("oldal"))->AsString())
           + u'\r' + L("Kötészet") + L(": %1").arg(Sablon->FieldByName(L("kottipus"))->AsString());
}

int Tfrm_Sablonok::AktualisKod() const
{
    QTreeWidgetItem* it = DBWinExplorer->currentItem();
    // Group nodes have no code in Qt::UserRole, so they give -1 just like an empty selection.
    return it && it->data(0, Qt::UserRole).isValid() ? it->data(0, Qt::UserRole).toInt() : -1;
}

bool Tfrm_Sablonok::Pozicio(int Kod)
{
    // Templates are found only on the second level, below the group nodes. A template hidden by
    // the group filter is not in the tree and gives false.
    for (int g = 0; g < DBWinExplorer->topLevelItemCount(); ++g) {
        QTreeWidgetItem* csop = DBWinExplorer->topLevelItem(g);
        for (int i = 0; i < csop->childCount(); ++i)
            if (csop->child(i)->data(0, Qt::UserRole).toInt() == Kod) {
                DBWinExplorer->setCurrentItem(csop->child(i));
                return true;
            }
    }
    return false;
}

void Tfrm_Sablonok::Frissites(int Kod)
{
    // Taken before the tree is cleared, since clearing loses the current item. With no Kod given
    // and template 42 selected, 42 is looked for again.
    const int marad = Kod > 0 ? Kod : AktualisKod();
    dsSablonok->Close();
    dsSablonok->SetSQLText(SablonSQL());
    // With no group chosen the value converts to 0, which matches the templates stored with taska
    // 0.
    if (chkCsoport->isChecked())
        dsSablonok->ParamByName(L("csoport"))->SetAsInteger(CsoportCombo->EditValue().toInt());
    dsSablonok->Open();
    Kitoltes();
    // When the former template is gone, for example deleted or filtered out, the first template of
    // the first group is selected.
    if (marad <= 0 || !Pozicio(marad))
        if (DBWinExplorer->topLevelItemCount() > 0 && DBWinExplorer->topLevelItem(0)->childCount() > 0)
            DBWinExplorer->setCurrentItem(DBWinExplorer->topLevelItem(0)->child(0));
    // Also needed when the list is empty: no item gets selected then, and the detail fields still
    // have to be cleared.
    AktualisValtozott();
}

void Tfrm_Sablonok::Kitoltes()
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    DBWinExplorer->clear();
    QMap<QString, QTreeWidgetItem*> csoportok;
    for (dsSablonok->First(); !dsSablonok->Eof(); dsSablonok->Next()) {
        const QString cs = dsSablonok->FieldByName(L("csoportnev"))->AsString();
        // The reference points into the map, where a new name starts as a null pointer. Assigning
        // through it below stores the group node, so later templates of the same group reuse it.
        // Group nodes thus stand in the order in which the title-sorted rows first mention them.
        QTreeWidgetItem*& csop = csoportok[cs];
        if (!csop) {
            csop = new QTreeWidgetItem(DBWinExplorer, {cs});
            csop->setFirstColumnSpanned(true);
        }
        const QString leiras = Leiras(dsSablonok);
        auto* it = new QTreeWidgetItem(csop, {dsSablonok->FieldByName(L("cim"))->AsString(),
                                              QString(leiras).replace(u'\r', L("; "))});
        // The roles are a contract with the other methods: Qt::UserRole is the code read by
        // AktualisKod and Pozicio, + 1 the note and + 2 the multi-line description for
        // AktualisValtozott.
        it->setData(0, Qt::UserRole, dsSablonok->FieldByName(L("kod"))->AsInteger());
        it->setData(0, Qt::UserRole + 1, dsSablonok->FieldByName(L("memo"))->AsString());
        it->setData(0, Qt::UserRole + 2, leiras);
        // The picture code is stored negated, hence abs. A code not in the library gives a
        // negative index and the item simply gets no icon.
        const int idx = lib->ImageIndex_ByID(std::abs(dsSablonok->FieldByName(L("kepID"))->AsInteger()));
        it->setData(0, Qt::UserRole + 3, idx);
        if (idx >= 0)
            it->setIcon(0, lib->ImageList()->Icon(idx));
    }
    DBWinExplorer->expandAll();
}

void Tfrm_Sablonok::AktualisValtozott()
{
    QTreeWidgetItem* it = DBWinExplorer->currentItem();
    // False for a group node as well as for no selection; both empty the detail fields.
    const bool van = AktualisKod() > 0;
    edCim->setText(van ? it->text(0) : QString());
    edMemo->setText(van ? it->data(0, Qt::UserRole + 1).toString() : QString());
    edLeiras->setPlainText(van ? it->data(0, Qt::UserRole + 2).toString() : QString());
    if (van)
        Fajlok::FajlokGombBeallitasa(L("SAB"), AktualisKod(), btnFajlok, false);
}

void Tfrm_Sablonok::NezetValtas(int Mod)
{
    // Tiles and content show the description, list and icons only the name.
    DBWinExplorer->setColumnHidden(1, Mod == 1 || Mod == 3);
    DBWinExplorer->setIconSize(Mod == 3 ? QSize(24, 24) : QSize(32, 32));
}

void Tfrm_Sablonok::DoClose(TCloseAction& Action)
{
    // The view mode is written under the same section and key that the constructor reads.
    TTervixLocalAppStore store;
    store.LocalIni()->WriteInteger(L("Tervix"), L("SablonNezetmod"), cbNezet->currentIndex());
    TTervixDevExForm::DoClose(Action);
}

void Tfrm_Sablonok::btnOKClick()
{
    // Keeps the form open when a group node is selected.
    if (AktualisKod() > 0)
        SetModalResult(mrOk);
}

void Tfrm_Sablonok::btnFajlokClick()
{
    const int kod = AktualisKod();
    if (kod <= 0)
        return;
    Fajlok::FajlokMegjelenitese(L("SAB"), kod, QString::number(kod), false);
    // The file dialog may have changed the template's files, so the button is set again
    // afterwards.
    Fajlok::FajlokGombBeallitasa(L("SAB"), kod, btnFajlok, true);
}

void Tfrm_Sablonok::btnTaskaAdatokClick()
{
    if (AktualisKod() > 0)
        frmSablonTaska::SablonTaskaAdatok(AktualisKod());
}

void Tfrm_Sablonok::btnModositasClick()
{
    const int kod = AktualisKod();
    // Reloads only if the editor reports a change, and stays on the edited template.
    if (kod > 0 && frmSablonMod::SablonModositas(kod))
        Frissites(kod);
}

void Tfrm_Sablonok::btnMasolasClick()
{
    const int kod = AktualisKod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban lemásolja a sablont?")))
        return;
    QVariant cim, verzio, taska;
    // Title, picture and group are read from the source first, to be written onto the copy once it
    // exists.
    TervixQuery::GetSQLValue(L("select cim from munka where kod=:kod"), {L("kod")}, {kod}, L("cim"), cim);
    TervixQuery::GetSQLValue(L("select verzio from munka where kod=:kod"), {L("kod")}, {kod}, L("verzio"), verzio);
    TervixQuery::GetSQLValue(L("select taska from munka where kod=:kod"), {L("kod")}, {kod}, L("taska"), taska);
    const int uj = GetGyekData()->VerzioMasolas(kod, -2, taska.toInt(), -1, false);
    if (uj < 0)
        return;
    // The job bag data is a separate row keyed by sablonkod. If copying it fails, the error is
    // logged and the template copy is still completed.
    try {
        TervixCommonTools::RowCopy(L("sablontaska"), L("sablonkod"), L("kod"), kod, uj);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(L("Sablon táska adatok másolása: ") + e.Message());
    }
    // Makes the copy a template like its source: verzio and taska keep their negated codes, and
    // the title gets " (másolat)" so the two can be told apart.
    TervixQuery::ExecSQLParams(L("update munka set cim=:cim, verzio=:verzio, taska=:taska, ajanlat=-2 where kod=:kod"),
                               {L("cim"), L("verzio"), L("taska"), L("kod")},
                               {cim.toString() + L(" (másolat)"), verzio, taska, uj});
    frmSablonMod::SablonModositas(uj);
    // Reloads whatever the editor returned, because the copy is new to the tree even if nothing
    // was changed in it.
    Frissites(uj);
}

void Tfrm_Sablonok::btnTorlesClick()
{
    const int kod = AktualisKod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sablont?")))
        return;
    // The row stays in munka and only leaves the template list. Frissites then no longer finds the
    // code and moves to the first template.
    TervixQuery::ExecSQLParams(L("update munka set ajanlat=-3 where kod=:kod"), {L("kod")}, {kod});
    Frissites();
}
