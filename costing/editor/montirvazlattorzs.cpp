/*
 * Maintains the montirvazlat templates, lets the user choose one, and checks whether a part still
 * agrees with the template it refers to. One form serves two modes, fixed by the constructor
 * argument: maintenance, opened by MontirvazlatTorzsMegnyitas, and selection, opened by
 * MontirvazlatValasztas. In both, Szuro reads the filter controls, SzuroSQL turns them into SQL
 * text and parameters, and START runs the result, which has to happen before a row can be located.
 * The buttons then work on the current row of qVazlat, where changes may stay pending until a Post
 * or until DoClose.
 */
#include "costing/editor/montirvazlattorzs.h"

#include "communication/attachments/fajlok.h"
#include "costing/editor/meret.h"
#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "ui/mtetel.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <memory>
#include "hooks/productionhooks.h"

using TervixUtils::SorTorlesKerdessel;

using TervixCommonTools::CrossTrans;

namespace montirvazlattorzs {

// Written by OKClick with the binding style of the accepted template. Being global, it outlives
// the form, and it keeps its value if the list is empty on OK.
int UtolsoKoteszetTipusKod = 0;

TSzuroSQL SzuroSQL(const TMontirvazlatSzuro& Szuro)
{
    TSzuroSQL s;
    // The condition 1=1 lets every filter be appended with a leading "and". Nevek and Ertekek grow
    // together, so one index gives a parameter and its value, which START relies on.
    s.SQL = QStringLiteral("select * from montirvazlat where 1=1");
    auto ertek = [&s](const char* Nev, const QVariant& V) {
        s.Nevek << QString::fromLatin1(Nev);
        s.Ertekek << V;
    };
    auto van = [](const QVariant& V) { return V.isValid() && !V.isNull(); };
    // A ticked box without both numbers adds no condition. The bounds are included: 148 x 210 fits
    // a template that goes from 140 x 200 to 148 x 215.
    if (Szuro.Meret && van(Szuro.MeretX) && van(Szuro.MeretY)) {
        s.SQL += QStringLiteral(" and :meretx between meretxtol and meretxig and :merety between meretytol and meretyig");
        ertek("meretx", Szuro.MeretX);
        ertek("merety", Szuro.MeretY);
    }
    // The paper fits either way up, so the swapped pair goes in under names of its own: 700 x 500
    // sets papirfx to 500 and papirfy to 700, and a template of 500 x 700 is found. Unlike the
    // product size, this is an exact match.
    if (Szuro.Papir && van(Szuro.PapirX) && van(Szuro.PapirY)) {
        s.SQL += QStringLiteral(" and ((vagottx = :papirx and vagotty = :papiry)"
                                " or (vagottx = :papirfx and vagotty = :papirfy))");
        ertek("papirx", Szuro.PapirX);
        ertek("papiry", Szuro.PapirY);
        ertek("papirfx", Szuro.PapirY);
        ertek("papirfy", Szuro.PapirX);
    }
    if (Szuro.Kiloves) {
        s.SQL += QStringLiteral(" and kiloves = :kiloves");
        ertek("kiloves", Szuro.KilovesIndex);
    }
    if (Szuro.Kivitel) {
        s.SQL += QStringLiteral(" and koteszettipuskod = :kivitel");
        ertek("kivitel", Szuro.KoteszetTipusKod);
    }
    if (Szuro.Oldal && van(Szuro.Oldalak)) {
        s.SQL += QStringLiteral(" and oldal = :oldal");
        ertek("oldal", Szuro.Oldalak);
    }
    if (Szuro.SW) {
        s.SQL += QStringLiteral(" and sw = :sw");
        ertek("sw", Szuro.SWIgen);
    }
    if (Szuro.Dupla) {
        s.SQL += QStringLiteral(" and dupla = :dupla");
        ertek("dupla", Szuro.DuplaIgen);
    }
    s.SQL += QStringLiteral(" order by montirvazlatkod");
    return s;
}

void GetMontirvazlatNev(int Kod, QString& Nev)
{
    if (Kod <= 0) {
        Nev = CrossTrans(QStringLiteral("Nincs"));
        return;
    }
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select nev from montirvazlat where montirvazlatkod=:kod"),
                             {QStringLiteral("kod")}, {Kod}, QStringLiteral("nev"), v);
    // Existence is asked separately, so that a template with an empty name is not reported as
    // missing.
    const bool van = TervixQuery::SQLHasRows(QStringLiteral("select 1 from montirvazlat where montirvazlatkod=:kod"),
                                             {QStringLiteral("kod")}, {Kod});
    Nev = van ? v.toString() : CrossTrans(QStringLiteral("HIBA! A montírvázlat már nem található!"));
}

void MontirvazlatEllenorzes(TDataSet* Tag, QString& Szoveg)
{
    // An empty Szoveg on return means that the part has no template or agrees with it in
    // everything checked; otherwise each difference adds a line begun by a carriage return.
    Szoveg.clear();
    const int kod = Tag->FieldByName(QStringLiteral("montirvazlatkod"))->AsInteger();
    if (kod <= 0)
        return;
    std::unique_ptr<TTervixQuery> v(
        CreateTervixQuery(nullptr, QStringLiteral("select * from montirvazlat where montirvazlatkod=:kod")));
    v->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    v->Open();
    const bool van = !v->IsEmpty();
    QString n, t;
    if (van) {
        n = QStringLiteral(" ") + v->FBN(QStringLiteral("nev"))->AsString();
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(Tag, t);
    }
    // A template that is gone differs in everything.
    auto tf = [&](const char* m) { return v->FBN(QString::fromLatin1(m))->AsFloat(); };
    auto pf = [Tag](const char* m) { return Tag->FieldByName(QString::fromLatin1(m))->AsFloat(); };
    auto tb = [&](const char* m) { return v->FBN(QString::fromLatin1(m))->AsBoolean(); };
    auto pb = [Tag](const char* m) { return Tag->FieldByName(QString::fromLatin1(m))->AsBoolean(); };
    const QString fej = QStringLiteral("\r") + CrossTrans(QStringLiteral("- A montírvázlat paraméterei eltérnek! - ")) +
                        t + QStringLiteral(">") + n;
    // In this and the following tests !van comes first, so the fields of an empty result are not
    // read. The template's oldal is compared with the part's maxoldal, the pages on a sheet, not
    // with its total.
    if (!van || pf("maxoldal") != tf("oldal"))
        Szoveg += fej + CrossTrans(QStringLiteral(" - íven lévő oldalak száma"));
    if (!van || pb("sw") != tb("sw"))
        Szoveg += fej + CrossTrans(QStringLiteral(" - SW üzemmód"));
    if (!van || pf("kiloves") != tf("kiloves"))
        Szoveg += fej + CrossTrans(QStringLiteral(" - kilövés"));
    // Bounds are included, as in SzuroSQL, and the two sides are not interchangeable: with a range
    // of 140 to 150 by 200 to 215, a part of 148 x 210 passes and one of 210 x 148 does not.
    if (!van || !(tf("meretxtol") <= pf("meretx") && pf("meretx") <= tf("meretxig") && tf("meretytol") <= pf("merety") &&
                  pf("merety") <= tf("meretyig")))
        Szoveg += fej + CrossTrans(QStringLiteral(" - méret"));
    // The cut paper may be turned: 700 x 500 on the part agrees with 500 x 700 on the template.
    // The values have to be exactly equal, without tolerance.
    if (!van || !((tf("vagottx") == pf("vagottx") && tf("vagotty") == pf("vagotty")) ||
                  (tf("vagotty") == pf("vagottx") && tf("vagottx") == pf("vagotty"))))
        Szoveg += QStringLiteral("\r") + CrossTrans(QStringLiteral("- A montírvázlat paraméterei eltérnek! - papír méret")) +
                  t + QStringLiteral(">") + n + QStringLiteral(" - ");
    if (!van || pb("dupla") != tb("dupla"))
        Szoveg += fej + CrossTrans(QStringLiteral(" - dupla prod"));
}

void MontirvazlatTorzsMegnyitas(int Kod)
{
    TmontirvazlattorzsForm f(false);
    // The ticks are cleared before START so that the whole list is loaded; Locate needs the opened
    // query and comes after it.
    f.KijelolesTorles();
    f.START();
    if (Kod > 0)
        f.qVazlat->Locate(QStringLiteral("montirvazlatkod"), Kod);
    f.ShowModal();
}

bool MontirvazlatValasztas(int& Kod, double TermekX, double TermekY, double VagottX, double VagottY, int Oldal,
                           int Kiloves, int KoteszetTipus, bool SW, bool Dupla)
{
    TmontirvazlattorzsForm f(true);
    auto szam = [](double v) { return QString::number(v); };
    // Only the filter's values are filled in here; the tick boxes, left as the form sets them,
    // decide which of them apply. The numbers are written with a decimal point, which Szam can
    // read back.
    f.edMeretX->setText(szam(TermekX));
    f.edMeretY->setText(szam(TermekY));
    f.edPapirX->setText(szam(VagottX));
    f.edPapirY->setText(szam(VagottY));
    f.edOldal->setText(QString::number(Oldal));
    f.cmbKiloves->setCurrentIndex(Kiloves);
    f.cmbKivitel->SetEditValue(KoteszetTipus);
    f.cmbSW->setCurrentIndex(SW ? 0 : 1);
    f.cmbDupla->setCurrentIndex(Dupla ? 0 : 1);
    f.START();
    if (Kod > 0)
        f.qVazlat->Locate(QStringLiteral("montirvazlatkod"), Kod);
    // OK on an empty list counts as no choice. Kod is both input and output: it picks the starting
    // row and changes only when true is returned.
    const bool ok = f.ShowModal() == mrOk && !f.qVazlat->IsEmpty();
    if (ok)
        Kod = f.qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger();
    f.qVazlat->Close();
    return ok;
}

}  // namespace montirvazlattorzs

// ------------------------------------------------------------------------ the form

namespace {

// A typed number (decimal comma or point); none for an empty or bad text.
QVariant Szam(const QLineEdit* Edit)
{
    QString s = Edit->text().trimmed();
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? QVariant(v) : QVariant();
}

}  // namespace

TmontirvazlattorzsForm::TmontirvazlattorzsForm(bool Valaszto, QObject* AOwner)
    : TTervixDevExForm(AOwner), FValaszto(Valaszto)
{
    qVazlat = TorzsRacs::Tabla(this, QStringLiteral("select * from montirvazlat where 1=1 order by montirvazlatkod"),
                               QStringLiteral("montirvazlat"), QStringLiteral("montirvazlatkod"), QStringLiteral("qVazlat"));
    dsVazlat = TorzsRacs::Forras(this, qVazlat, QStringLiteral("dsVazlat"));
    Init();
}

TmontirvazlattorzsForm::~TmontirvazlattorzsForm() = default;

void TmontirvazlattorzsForm::Init()
{
    setupUi(this);

    // The order is part of the stored data: the index is written to the field kiloves and used by
    // the filter, so 0 is S-W, 1 Beforgatva and 2 Buktatva. Inserting or reordering entries would
    // change the meaning of existing rows.
    const QStringList kilovesek{QStringLiteral("S-W"), QStringLiteral("Beforgatva"), QStringLiteral("Buktatva")};
    cmbKiloves->addItems(kilovesek);
    dbKiloves->addItems(kilovesek);
    // Igen has to stay first, as Szuro and MontirvazlatValasztas treat index 0 as true.
    for (QComboBox* c : {cmbSW, cmbDupla})
        c->addItems({CrossTrans(QStringLiteral("Igen")), CrossTrans(QStringLiteral("Nem"))});
    cmbKivitel->SetSzuro(QStringLiteral("koteszettipus"));
    dbKivitel->SetSzuro(QStringLiteral("koteszettipus"));
    // A binding style that a template uses stays in the dictionary.
    dbKivitel->TorlesEllenorzes()
        << QStringLiteral("select distinct koteszettipuskod from montirvazlat where koteszettipuskod=:kod");
    for (TcxDBRadioGroup* r : {rgDupla, rgSw}) {
        r->SetItems({{CrossTrans(QStringLiteral("Igen")), true}, {CrossTrans(QStringLiteral("Nem")), false}});
        r->SetColumns(2);
    }

    const TGridColumns tvVazlatOszlopok = {
        {QStringLiteral("montirvazlatkod"), QStringLiteral("Szám"), {}, 0, true, true},
        {QStringLiteral("nev"), QStringLiteral("Megnevezés"), {}, 0, true, true}};
    tvVazlat = CreateGridView(cxGrid1, QStringLiteral("tvVazlat"), dsVazlat, tvVazlatOszlopok,
                              {.GroupByBox = true,
                               .KeyFieldNames = QStringLiteral("montirvazlatkod"),
                               .ColumnPrefix = QStringLiteral("col")});

    // The modes.
    for (QWidget* w : {static_cast<QWidget*>(btnBezaras), static_cast<QWidget*>(btnBetoltes),
                       static_cast<QWidget*>(btnKepTorles), static_cast<QWidget*>(btnUjSor),
                       static_cast<QWidget*>(btnTorles)})
        w->setVisible(!FValaszto);
    for (QWidget* w : {static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnMegsem), static_cast<QWidget*>(btnMasolas)})
        w->setVisible(FValaszto);
    // In selection mode the technical data is disabled and the texts are read-only; a new template
    // can still be made by copying, whose button shows in this mode.
    grpTechnikai->setEnabled(!FValaszto);
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edNev), static_cast<TcxCustomEdit*>(edFajlnev),
                             static_cast<TcxCustomEdit*>(edLeiras)})
        e->SetReadOnly(FValaszto);

    // Kilövés of the record: the row's value, a changed choice written back.
    qVazlat->AfterScroll.AddListener([this](TDataSet* ds) {
        // dbKiloves is set by hand on each move to another row; -1 leaves it without a choice when
        // there is no row.
        const QSignalBlocker b(dbKiloves);
        dbKiloves->setCurrentIndex(ds->IsEmpty() ? -1 : ds->FieldByName(QStringLiteral("kiloves"))->AsInteger());
    });
    qVazlat->AfterOpen.AddListener([this](TDataSet* ds) {
        const QSignalBlocker b(dbKiloves);
        dbKiloves->setCurrentIndex(ds->IsEmpty() ? -1 : ds->FieldByName(QStringLiteral("kiloves"))->AsInteger());
    });
    // The signal activated is emitted only when the user chooses, so the values set by the
    // listeners above do not come back as edits. The change is not posted here and stays pending.
    connect(dbKiloves, &QComboBox::activated, this, [this](int i) {
        if (qVazlat->IsEmpty() || i < 0)
            return;
        if (qVazlat->State() == dsBrowse)
            qVazlat->Edit();
        qVazlat->FBN(QStringLiteral("kiloves"))->SetAsInteger(i);
    });

    connect(btnStart, &QPushButton::clicked, this, [this] { START(); });
    connect(btnKijelolesTorles, &QPushButton::clicked, this, [this] { KijelolesTorles(); });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnBetoltes, &QPushButton::clicked, this, [this] { BetoltesClick(); });
    connect(btnKepTorles, &QPushButton::clicked, this, [this] { KepTorlesClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { FajlokClick(); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { TaskakClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMeretAnyag, &QPushButton::clicked, this, [this] { MeretClick(QStringLiteral("vagottx"), QStringLiteral("vagotty")); });
    connect(btnMeretTol, &QPushButton::clicked, this, [this] { MeretClick(QStringLiteral("meretxtol"), QStringLiteral("meretytol")); });
    connect(btnMeretIg, &QPushButton::clicked, this, [this] { MeretClick(QStringLiteral("meretxig"), QStringLiteral("meretyig")); });
    connect(btnMeretTermek, &QPushButton::clicked, this, [this] { MeretClick(QStringLiteral("meretx"), QStringLiteral("merety")); });
    // Both buttons give mrCancel, so MontirvazlatValasztas returns false. btnOK has a handler
    // instead, because OKClick has to store the binding style first.
    btnMegsem->SetModalResult(mrCancel);
    btnBezaras->SetModalResult(mrCancel);
}

montirvazlattorzs::TMontirvazlatSzuro TmontirvazlattorzsForm::Szuro() const
{
    montirvazlattorzs::TMontirvazlatSzuro s;
    s.Meret = cbMeret->isChecked();
    s.Papir = cbPapir->isChecked();
    s.Kiloves = cbKiloves->isChecked();
    s.Dupla = cbDupla->isChecked();
    s.Oldal = cbOldal->isChecked();
    s.SW = cbSW->isChecked();
    s.Kivitel = cbKivitel->isChecked();
    s.MeretX = Szam(edMeretX);
    s.MeretY = Szam(edMeretY);
    s.PapirX = Szam(edPapirX);
    s.PapirY = Szam(edPapirY);
    bool ok = false;
    // Only whole numbers count: 16 is used, while 16,5 or an empty text leaves Oldalak unset and
    // SzuroSQL without a page condition.
    const int oldal = edOldal->text().trimmed().toInt(&ok);
    if (ok)
        s.Oldalak = oldal;
    // A combo box without a selection has index -1, which counts as 0 here, the first entry.
    s.KilovesIndex = qMax(0, cmbKiloves->currentIndex());
    const QVariant kivitel = cmbKivitel->EditValue();
    s.KoteszetTipusKod = kivitel.isNull() ? 0 : kivitel.toInt();
    s.SWIgen = cmbSW->currentIndex() == 0;
    s.DuplaIgen = cmbDupla->currentIndex() == 0;
    return s;
}

void TmontirvazlattorzsForm::START()
{
    const montirvazlattorzs::TSzuroSQL s = montirvazlattorzs::SzuroSQL(Szuro());
    qVazlat->Close();
    // The parameters differ with the ticked conditions, so the new text has to be in place before
    // they are looked up by name.
    qVazlat->SetSQLText(s.SQL);
    for (int i = 0; i < s.Nevek.size(); ++i)
        qVazlat->ParamByName(s.Nevek[i])->SetValue(s.Ertekek[i]);
    qVazlat->Open();
}

void TmontirvazlattorzsForm::KijelolesTorles()
{
    for (QCheckBox* c : {cbMeret, cbPapir, cbKiloves, cbDupla, cbOldal, cbSW, cbKivitel})
        c->setChecked(false);
}

void TmontirvazlattorzsForm::UjSorClick()
{
    qVazlat->Append();
    // The name is asked for while the row is still unsaved, so refusing it leaves neither a row
    // nor a folder. The folder is made after Post, from the key of the saved row.
    if (MTetel::MezoErtekBevitel(dsVazlat, QStringLiteral("nev"))) {
        qVazlat->Post();
        Fajlok::AlkonyvtarLetrehozasa(QStringLiteral("MVT"), qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger());
    } else {
        qVazlat->Cancel();
    }
}

void TmontirvazlattorzsForm::MasolasClick()
{
    if (qVazlat->IsEmpty())
        return;
    // Pending changes are saved first, so that they belong to the original as well as to the copy.
    if (qVazlat->State() != dsBrowse)
        qVazlat->Post();
    qVazlat->DupeRekord();
    if (MTetel::MezoErtekBevitel(dsVazlat, QStringLiteral("nev"))) {
        qVazlat->Post();
        Fajlok::AlkonyvtarLetrehozasa(QStringLiteral("MVT"), qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger());
    } else {
        qVazlat->Cancel();
    }
}

void TmontirvazlattorzsForm::TorlesClick()
{
    if (qVazlat->IsEmpty())
        return;
    QString hiba;
    // False with an empty hiba is not treated as an error and passes without a message.
    if (!SorTorlesKerdessel(qVazlat, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

void TmontirvazlattorzsForm::BetoltesClick()
{
    if (qVazlat->IsEmpty())
        return;
    TOpenDialog d;
    d.Filter = QStringLiteral("Képek|*.png;*.jpg;*.jpeg;*.bmp|*.*|*.*");
    if (!d.Execute(this))
        return;
    // The file is opened before Edit, so that an unreadable one leaves the row untouched. Post
    // then stores the picture at once, together with any other pending change of the row.
    QFile f(d.FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        frmTervixMsgDialog::TervixErrorMessage(f.errorString());
        return;
    }
    if (qVazlat->State() == dsBrowse)
        qVazlat->Edit();
    qVazlat->FBN(QStringLiteral("kep"))->SetAsBytes(f.readAll());
    qVazlat->Post();
}

void TmontirvazlattorzsForm::KepTorlesClick()
{
    if (qVazlat->IsEmpty() || !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a képet?"))))
        return;
    if (qVazlat->State() == dsBrowse)
        qVazlat->Edit();
    qVazlat->FBN(QStringLiteral("kep"))->Clear();
    qVazlat->Post();
}

void TmontirvazlattorzsForm::FajlokClick()
{
    if (qVazlat->IsEmpty())
        return;
    // MVT and the key are the pair under which UjSorClick and MasolasClick create the folder.
    Fajlok::FajlokMegjelenitese(QStringLiteral("MVT"), qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger(),
                                QString(), false);
}

void TmontirvazlattorzsForm::TaskakClick()
{
    // The hook may be unset; the button then does nothing.
    if (!qVazlat->IsEmpty() && ProductionHooks.MontirvazlatTaskakProc)
        ProductionHooks.MontirvazlatTaskakProc(qVazlat->FBN(QStringLiteral("montirvazlatkod"))->AsInteger());
}

void TmontirvazlattorzsForm::OKClick()
{
    if (!qVazlat->IsEmpty())
        montirvazlattorzs::UtolsoKoteszetTipusKod = qVazlat->FBN(QStringLiteral("koteszettipuskod"))->AsInteger();
    // The result is mrOk even without a row; MontirvazlatValasztas checks for an empty list
    // itself.
    SetModalResult(mrOk);
}

void TmontirvazlattorzsForm::MeretClick(const QString& MezoX, const QString& MezoY)
{
    if (qVazlat->IsEmpty())
        return;
    // One handler serves four buttons, each passing its own pair of fields. The row is touched
    // only after a size was chosen, and it stays in edit state for a later Post or DoClose.
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    if (qVazlat->State() == dsBrowse)
        qVazlat->Edit();
    qVazlat->FBN(MezoX)->SetAsFloat(x);
    qVazlat->FBN(MezoY)->SetAsFloat(y);
}

void TmontirvazlattorzsForm::DoClose(TCloseAction& Action)
{
    // Saves a pending row without looking at the modal result. Active is tested first, because a
    // closed dataset is not in dsBrowse either.
    if (qVazlat->Active() && qVazlat->State() != dsBrowse)
        qVazlat->Post();
    TTervixDevExForm::DoClose(Action);
}
