/*
 * Searches a vendor's article list and stores the chosen article as an own article's idegencikk
 * row. Kereskedoi_Cikk_Hozzarendeles sets the vendor, fills in grammage and size, runs the search
 * through BitBtn1Click and then shows the shared dialog, from whose current row it copies the
 * values. FVendorkod must be set before both the search and the showing, since the filter and one
 * of the columns depend on it.
 */
#include "purchasing/merchant/papcikktorzs.h"

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/merchant/vndcikklista.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace {

// A LIKE pattern that finds text literally (backslash escapes).
QString LikeLiteral(const QString& text)
{
    // The backslash has to be doubled first: "5%" becomes "5\%", and doubling afterwards would
    // turn that into "5\\%", where the percent sign is a wildcard again.
    QString s = text;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return s;
}

}  // namespace

TPapCikktorzsForm::TPapCikktorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The false condition keeps the list empty until the first search replaces the statement.
    SQL = CreateTervixQuery(this, QStringLiteral("select * from vnd_cikklista cikk where false"));
    SQL->setObjectName(QStringLiteral("SQL"));
    dsSQL = new TDataSource(this);
    dsSQL->setObjectName(QStringLiteral("dsSQL"));
    dsSQL->SetDataSet(SQL);

    setupUi(this);
    tvSQL = CreateGridView(Grid, QStringLiteral("tvSQL"), dsSQL, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("vndcl_kod")});
    tvSQL->OptionsView().SetGroupByBox(false);

    BitBtn4->SetModalResult(mrOk);
    BitBtn6->SetModalResult(mrCancel);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnShow = [this](QObject*) { FormShow(); };
}

TPapCikktorzsForm::~TPapCikktorzsForm() = default;

// The dialog is reused and the pack quantity's field depends on the vendor, so the columns are
// cleared and built anew at each show.
void TPapCikktorzsForm::FormShow()
{
    tvSQL->ClearItems();
    // Kept in a variable because the column list holds a bare pointer to its bytes, which must
    // stay valid through the AddGridColumns call.
    const QByteArray csomag = VndCikkLista::Vnd_Csomag_Mezonev(FVendorkod).toUtf8();
    AddGridColumns(tvSQL, {{"vndcl_cikkszam", "Cikkszám"},
                                    {"vndcl_nev", "Megnevezés"},
                                    {"vndcl_me", "M.e."},
                                    {"vndcl_x", "X"},
                                    {"vndcl_y", "Y"},
                                    {"vndcl_suly", "Súly"},
                                    {csomag.constData(), "Egységenként"},
                                    {"vndcl_raklap", "Raklapon"}}, QStringLiteral("col_"));
}

void TPapCikktorzsForm::BitBtn1Click()
{
    // The numbers first: a bad one stops the search before anything runs.
    const bool suly = cbSuly->isChecked() && !grtol->text().trimmed().isEmpty();
    // A ticked size counts only when both fields have text; with one of them blank the condition
    // is left out rather than searched as 0.
    const bool meret = cbMeret->isChecked() && !xtol->text().trimmed().isEmpty() && !ytol->text().trimmed().isEmpty();
    const double s1 = suly ? StrToFloat(grtol->text().trimmed()) : 0;
    const double x = meret ? StrToFloat(xtol->text().trimmed()) : 0;
    const double y = meret ? StrToFloat(ytol->text().trimmed()) : 0;
    const QString cikkszam = e_pcikkszam->text().trimmed();

    SQL->Close();
    TSQLStrings* s = SQL->SQL();
    s->Clear();
    s->Add(QStringLiteral("select * from vnd_cikklista cikk"));
    s->Add(QStringLiteral("where vndcl_sc_partnerkod = :vendor"));
    if (!cikkszam.isEmpty())
        s->Add(QStringLiteral("and lower(vndcl_cikkszam) like :cikkszam escape '\\'"));
    if (cbNev->isChecked())
        s->Add(QStringLiteral("and lower(vndcl_nev) like lower(cast(:nev as varchar))"));
    if (suly)
        s->Add(QStringLiteral("and vndcl_suly = :s1"));
    // The sheet matches in either orientation: 70 by 100 also finds an article stored as 100 by
    // 70.
    if (meret) {
        s->Add(QStringLiteral("and ((vndcl_x = :x and vndcl_y = :y)"));
        s->Add(QStringLiteral("or (vndcl_y = :x and vndcl_x = :y))"));
    }
    s->Add(QStringLiteral("order by vndcl_nev"));
    // Each parameter is bound under the same condition that added its clause above. The two sets
    // of conditions must change together, or a parameter is left unbound or looked up without
    // being in the statement. The article number matches from its beginning, the name anywhere.
    SQL->ParamByName(QStringLiteral("vendor"))->SetAsInteger(FVendorkod);
    if (!cikkszam.isEmpty())
        SQL->ParamByName(QStringLiteral("cikkszam"))->SetAsString(LikeLiteral(cikkszam.toLower()) + QLatin1Char('%'));
    if (cbNev->isChecked())
        SQL->ParamByName(QStringLiteral("nev"))->SetAsString(QLatin1Char('%') + Nev->text() + QLatin1Char('%'));
    if (suly)
        SQL->ParamByName(QStringLiteral("s1"))->SetAsFloat(s1);
    if (meret) {
        SQL->ParamByName(QStringLiteral("x"))->SetAsFloat(x);
        SQL->ParamByName(QStringLiteral("y"))->SetAsFloat(y);
    }
    TervixUtils::DataSetFrissites(SQL);
}

namespace PapCikktorzs {

TPapCikktorzsForm* PapCikktorzsForm()
{
    // The pointer clears itself when the form is destroyed, so the next call creates a new form
    // instead of using a dead one.
    static QPointer<TPapCikktorzsForm> form;
    if (!form)
        form = CreateForm<TPapCikktorzsForm>(qApp);
    return form;
}

// The number and name fields are not touched here, so what they hold from an earlier call still
// narrows the search. Nothing is written to idegencikk until the dialog was accepted with a row in
// the list.
bool Kereskedoi_Cikk_Hozzarendeles(int CikkKod, int VendorKod, int PartnerKod, double Suly, double X, double Y)
{
    TPapCikktorzsForm* f = PapCikktorzsForm();
    f->FVendorkod = VendorKod;
    f->grtol->setText(FloatToStr(Suly));
    f->xtol->setText(FloatToStr(X));
    f->ytol->setText(FloatToStr(Y));
    f->cbSuly->setChecked(true);
    f->cbMeret->setChecked(true);
    f->BitBtn1Click();

    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from idegencikk where cikk = :cikk and partner = :partner"), true,
                          QStringLiteral("kod"), QStringLiteral("idegencikk_kod_seq")));
    q->ParamByName(QStringLiteral("cikk"))->SetAsInteger(CikkKod);
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->Open();
    // An article assigned earlier is made the current row, so accepting the dialog at once keeps
    // the same choice. This works only after the search above has filled the list.
    if (!q->IsEmpty())
        f->SQL->Locate(QStringLiteral("vndcl_cikkszam"), q->FieldByName(QStringLiteral("cikkszam"))->AsString());

    if (f->ShowModal() != mrOk || f->SQL->IsEmpty())
        return false;
    if (q->IsEmpty()) {
        q->Append();
        q->FieldByName(QStringLiteral("cikk"))->SetAsInteger(CikkKod);
        q->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    } else {
        q->Edit();
    }
    // The vendor's pack quantity becomes both the minimum and the step: a pack of 500 allows
    // orders of 500, 1000, 1500 and so on.
    const double csomag = f->SQL->FieldByName(VndCikkLista::Vnd_Csomag_Mezonev(VendorKod))->AsFloat();
    q->FieldByName(QStringLiteral("cikkszam"))->SetAsString(f->SQL->FieldByName(QStringLiteral("vndcl_cikkszam"))->AsString());
    q->FieldByName(QStringLiteral("megnevezes"))->SetAsString(f->SQL->FieldByName(QStringLiteral("vndcl_nev"))->AsString());
    q->FieldByName(QStringLiteral("idgc_minimum_rend_menny"))->SetAsFloat(csomag);
    q->FieldByName(QStringLiteral("idgc_novekmenyes_rend_menny"))->SetAsFloat(csomag);
    q->Post();
    return true;
}

}  // namespace PapCikktorzs
