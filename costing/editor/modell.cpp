/*
 * Lists the model-making letters of one calculation and turns the selected one into a printed
 * report or an HTML e-mail. ModellMegnyitas gives a TModellForm the heading texts and the
 * calculation's key and runs it modally; DoShow then opens the queries for that key. The button
 * handlers work on the current row of the Modell query, and those that change the table reopen it
 * so that the grid follows. ModellLevelHtml does not use the form's queries but reads the letter,
 * its calculation, parts and signer afresh by key.
 */
#include "costing/editor/modell.h"

#include "base/kxhtmltools.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "costing/editor/munka.h"
#include "costing/editor/rmodell.h"
#include "costing/editor/ujmodell.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/quickrep.h"
#include "ui/kxdevextools.h"
#include "ui/kxquickreptools.h"

#include <QVariant>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

using TervixRovid::Nyit;

// A data text in the letter.
QString H(const QString& s) { return kxhtmltools::TextToHTML(s, true, false); }

QString Szam(const TField* f) { return FloatToStr(f->AsFloat()); }

}  // namespace

namespace Modell {

QString TagSQL()
{
    // Example for iv: oldal 100, maxoldal 16 and vagas 2 give 100 / 16 / 2 = 3.125, rounded up to
    // 4. The cast comes before the division, so that whole-number columns do not lose the
    // remainder that ceil has to round up. A part whose tipus has no row in tagtip is left out by
    // the inner join.
    return L("select tag.tipus, tagtip.nev as tipusnev, tag.kod, tag.papirnev, tag.papirx, tag.papiry, "
             "tag.papirsuly, tag.kotiv, tag.szi, "
             "case when tag.maxoldal > 0 then ceil(cast(tag.oldal as float) / tag.maxoldal / "
             "case when tag.vagas >= 1 then tag.vagas else 1 end) else 0 end as iv "
             "from tag inner join tagtip on tagtip.kod=tag.tipus where tag.munka = :munkakod order by tag.kod");
}

// The calculation's key is read from the letter itself, so the caller cannot pass a pair that
// disagrees. The parameter is named Szam_ because plain Szam would hide the number helper used
// further down.
QString ModellLevelHtml(int LevelKod, const QString& Szam_, const QString& PartnerNev, const QString& Cim,
                        const QDate& Ma)
{
    auto level = Nyit(L("select * from modell where kod=:kod"), L("kod"), LevelKod);
    const int munkaKod = level->FieldByName(L("munka"))->AsInteger();
    auto munka = Nyit(L("select * from munka where kod=:kod"), L("kod"), munkaKod);
    auto m = [&munka](const char* n) { return munka->FieldByName(L(n)); };
    const int db = level->FieldByName(L("db"))->AsInteger();
    QStringList s;
    s << L("<BODY BGCOLOR=FFFFFF>");
    const QString fejlec = TervixCommonTools::GetCegFejlec(0);
    if (!fejlec.isEmpty())
        s << L("<CENTER><IMG SRC=\"") + H(fejlec) + L("\"></CENTER>");
    s << L("<CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=80%>")
      << L("<TR><TD><CENTER><FONT Size=+2><B>MODELL - készítés</B></FONT></CENTER><BR><BR></TD></TR>")
      << L("<TR><TD><CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=100%>");
    s << L("<TR><TD COLSPAN=2>Szám: ") + H(Szam_) + L("</TD></TR>");
    s << L("<TR><TD>Megrendelő: ") + H(PartnerNev) + L("</TD><TD>Határidő: ") +
             H(level->FieldByName(L("hatarido"))->DisplayText()) + L("</TD></TR>");
    s << L("<TR><TD>Cím: ") + H(Cim) + L("</TD><TD>Készítendő: ") + QString::number(db) + L("</TD></TR>");
    s << L("<TR><TD>") + H(CrossTrans(TervixCommonTools::TerjedelemFelirat)) + L(": ") + m("oldal")->AsString() +
             L("</TD><TD>Vágott méret: ") + Szam(m("meretx")) + L(" x ") + Szam(m("merety")) + L("</TD></TR>");
    s << L("<TR><TD COLSPAN=2>") + H(CrossTrans(TervixCommonTools::KoteszetFelirat)) + L(": ") +
             H(m("kottipus")->AsString()) + L("</TD></TR>");
    // Each detail list is a table nested in one row of the two-column heading table. The two
    // strings have to be used as a pair, or later rows would end up inside the list.
    const QString tablaNyit = L("<TR><TD COLSPAN=2><BR><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=100%>");
    const QString tablaZar = L("</TABLE></TD></TR>");
    s << tablaNyit
      << L("<TR BGCOLOR=EEEEEE><TD ALIGN=Center>Tag</TD><TD ALIGN=Center>Méret</TD><TD ALIGN=Center>Grammsúly</TD>"
           "<TD ALIGN=Center>Megnevezés</TD><TD ALIGN=Center>Sz.i.</TD><TD ALIGN=Center>Ív</TD></TR>");
    auto tagok = Nyit(TagSQL(), L("munkakod"), munkaKod);
    for (tagok->First(); !tagok->Eof(); tagok->Next()) {
        auto t = [&tagok](const char* n) { return tagok->FieldByName(L(n)); };
        // iv is already rounded up for a single model and db multiplies it afterwards: 3 models of
        // 3.125 sheets need 3 * 4 = 12, not the 10 that rounding the total of 9.375 would give.
        s << L("<TR><TD ALIGN=Center>") + H(t("tipusnev")->AsString()) + L("</TD><TD ALIGN=Center>") +
                 Szam(t("papirx")) + L(" × ") + Szam(t("papiry")) + L("</TD><TD ALIGN=Center>") +
                 Szam(t("papirsuly")) + L("</TD><TD>") + H(t("papirnev")->AsString()) + L("</TD><TD ALIGN=Center>") +
                 H(t("szi")->AsString()) + L("</TD><TD ALIGN=Center>") +
                 FormatFloat(L("#,##0"), double(TervixUtils::BiztonsagosTrunc(db * t("iv")->AsFloat()))) +
                 L("</TD></TR>");
    }
    s << tablaZar;
    // This list depends on the same condition under which DoShow opens ktablasql. Its rows show a
    // fixed quantity of 1, whatever db holds.
    if (TNyomdaProfil::Aktualis().Technologia(1)) {
        s << tablaNyit
          << L("<TR BGCOLOR=EEEEEE><TD ALIGN=Center>Megnevezés</TD><TD ALIGN=Center>Mennyiség</TD></TR>");
        auto kt = Nyit(L("select ktabla.* from ktabla where ktabla.munka=:munkakod"), L("munkakod"), munkaKod);
        for (kt->First(); !kt->Eof(); kt->Next())
            s << L("<TR><TD>") + H(kt->FieldByName(L("nev"))->AsString()) + L("</TD><TD ALIGN=Center>1</TD></TR>");
        s << tablaZar;
    }
    s << L("<TR><TD COLSPAN=2><DIV ALIGN=JUSTIFY>") + H(level->FieldByName(L("memo"))->AsString()) +
             L("</DIV><BR></TD></TR>");
    // The signer; a letter without one is signed by its writer.
    TField* alairo = level->FieldByName(L("user"));
    auto user = Nyit(L("select nev, tel, email from felhasznalo where kod=:kod"), L("kod"),
                     alairo->IsNull() ? level->FieldByName(L("userkod"))->AsInteger() : alairo->AsInteger());
    s << L("<TR><TD COLSPAN=2 ALIGN=RIGHT>") + H(user->FieldByName(L("nev"))->AsString()) + L("</TD></TR>");
    const QString tel = user->FieldByName(L("tel"))->AsString();
    if (!tel.isEmpty())
        s << L("<TR><TD COLSPAN=2 ALIGN=RIGHT><FONT Size=-1>Tel.: ") + H(tel) + L("</FONT></TD></TR>");
    const QString email = user->FieldByName(L("email"))->AsString();
    if (!email.isEmpty())
        s << L("<TR><TD COLSPAN=2 ALIGN=RIGHT><FONT Size=-1>E-mail: <A href=\"mailto:") + H(email) + L("\">") +
                 H(email) + L("</A></FONT></TD></TR>");
    s << L("</TABLE></CENTER></TD></TR>")
      << L("<TR><TD><FONT SIZE=-1>") + H(TervixCommonTools::Nyomda.Varos) + L(", ") + TervixUtils::DatumSzovegesen(Ma) +
             L("</FONT></TD></TR>")
      << L("</TABLE></CENTER></TD></TR>") << L("</TABLE></CENTER>");
    return s.join(L("\r\n"));
}

}  // namespace Modell

TModellForm::TModellForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Here :kod is the key of the calculation, not of a letter. The inner join leaves out letters
    // whose user has no match.
    QString levelek = L("select u.nev as usernev, modell.* from modell inner join usertabla u on u.kod=modell.usermezo "
                        "where modell.munka=:kod order by kod");
    TervixUserData::ConvertLegacySQLText(levelek);
    Modell = CreateTervixQuery(this, levelek);
    Modell->setObjectName(L("Modell"));
    // In this class Modell is the query field, yet Modell::TagSQL still finds the namespace,
    // because C++ ignores variables when it looks up a name in front of ::.
    SQL = CreateTervixQuery(this, Modell::TagSQL());
    SQL->setObjectName(L("SQL"));
    ktablasql = CreateTervixQuery(this, L("select ktabla.* from ktabla where ktabla.munka=:munkakod"));
    ktablasql->setObjectName(L("ktablasql"));
    // The text is set in DoShow, as it depends on the keys of the parts.
    ktgsql = CreateTervixQuery(this, QString());
    ktgsql->setObjectName(L("ktgsql"));
    dsModell = new TDataSource(this);
    dsModell->setObjectName(L("dsModell"));
    dsModell->SetDataSet(Modell);
    dsSQL = new TDataSource(this);
    dsSQL->setObjectName(L("dsSQL"));
    dsSQL->SetDataSet(SQL);
    // Has to come last, since Init binds the grid to dsModell.
    Init();
}

TModellForm::~TModellForm() = default;

// The design is modell.ui; the grid's columns are made here.
void TModellForm::Init()
{
    setupUi(this);
    memo->SetReadOnly(true);
    const TGridColumns TableView1Oszlopok = {
        {"kod", CrossTrans("Szám"), {}, 60},
        {"hatarido", CrossTrans("Határidő"), {}, 100},
        {"db", CrossTrans("Db"), {}, 50},
        {"usernev", CrossTrans("Felhasználó"), {}, 180},
        {"kelt", CrossTrans("Kelt"), {}, 150},
    };
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsModell, TableView1Oszlopok,
        {.ReadOnly = true, .ColumnPrefix = "col"});
    connect(btnUjLevel, &QPushButton::clicked, this, [this] { btnUjLevelClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
    connect(btnKimeno, &QPushButton::clicked, this, [this] { btnKimenoClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
}

void TModellForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // MunkaKod must be set before the form is shown, since it is read here and not in the
    // constructor.
    Modell->Close();
    Modell->ParamByName(L("kod"))->SetAsInteger(MunkaKod);
    Modell->Open();
    SQL->Close();
    SQL->ParamByName(L("munkakod"))->SetAsInteger(MunkaKod);
    SQL->Open();
    if (TNyomdaProfil::Aktualis().Technologia(1)) {
        ktablasql->Close();
        ktablasql->ParamByName(L("munkakod"))->SetAsInteger(MunkaKod);
        ktablasql->Open();
    }
    // The binding lines of the parts, then the calculation's own.
    QString kodok = L("-100");
    // The list begins with -100, so that the in (...) clause is valid SQL even for a calculation
    // without parts; parts 12 and 15 give -100, 12, 15.
    for (SQL->First(); !SQL->Eof(); SQL->Next())
        kodok += L(",  ") + QString::number(SQL->FieldByName(L("kod"))->AsInteger());
    // The loop has run SQL past its last row, so it is put back on the first.
    SQL->First();
    ktgsql->Close();
    // Both selects use *, and union all needs them to match in number and types of columns, so a
    // column added to tagktg or munkaktg has to be added to the other as well. The constant tagos
    // sorts the rows of the parts (1) before those of the calculation (2).
    ktgsql->SetSQLText(L("select 1 as tagos, tagktg.* from tagktg where kod in (") + kodok +
                       L(")  and muvelet =3\nunion all\nselect 2 as tagos, munkaktg.* from munkaktg where "
                         "kod=:munkakod and muvelet =3\norder by tagos, kod, id"));
    ktgsql->ParamByName(L("munkakod"))->SetAsInteger(MunkaKod);
    ktgsql->Open();
}

void TModellForm::DoClose(TCloseAction& Action)
{
    SQL->Close();
    ktablasql->Close();
    Modell->Close();
    ktgsql->Close();
    TTervixDevExForm::DoClose(Action);
}

QString TModellForm::CreateHtml()
{
    // Needs a current row in Modell, which btnEmailClick checks before calling. The date is the
    // day of the call, not that of the letter.
    return Modell::ModellLevelHtml(Modell->FieldByName(L("kod"))->AsInteger(), szam, partnernev, cim,
                                   QDate::currentDate());
}

void TModellForm::btnUjLevelClick()
{
    // The condition 1=0 returns no rows, only the columns of modell, which is all an insert needs.
    // The query has no owner, so the unique_ptr frees it on both ways out.
    std::unique_ptr<TTervixQuery> uj(
        CreateTervixQuery(nullptr, L("select * from modell where 1=0"), true, L("kod"), L("modell_kod_seq")));
    uj->Open();
    uj->Append();
    uj->FieldByName(L("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    uj->FieldByName(L("hatarido"))->SetAsDateTime(QDateToDateTime(QDate::currentDate()));
    uj->FieldByName(L("munka"))->SetAsInteger(MunkaKod);
    uj->FieldByName(L("db"))->SetAsInteger(1);
    if (!UjModell::UjModellSzerkesztes(uj.get())) {
        uj->Cancel();
        return;
    }
    uj->Post();
    // The row was added through another query, so the list has to be read again; it runs with the
    // :kod set in DoShow. As it is ordered by kod, Last goes to the highest number.
    Modell->Close();
    Modell->Open();
    Modell->Last();
}

void TModellForm::btnTorlesClick()
{
    if (Modell->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(L("Valóban törli a kijelölt levelet?"))))
        return;
    // The row is deleted by key with a separate statement, so the list shows it until reopened.
    // The selection then moves to the last letter, not to a neighbour of the deleted one.
    TervixQuery::ExecSQLParams(L("delete from modell where kod=:kod"), {L("kod")},
                               {Modell->FieldByName(L("kod"))->AsInteger()});
    Modell->Close();
    Modell->Open();
    Modell->Last();
}

void TModellForm::Riport(bool Elonezet)
{
    if (Modell->IsEmpty())
        return;
    // The report form lives until the end of the method, so r->Report stays valid throughout the
    // preview or printing call.
    std::unique_ptr<TRModellForm> r = std::make_unique<TRModellForm>(this);
    if (Elonezet)
        kxquickreptools::PreviewReportModal(r->Report);
    else
        r->Report->Print();
}

void TModellForm::btnMegnezClick() { Riport(true); }
void TModellForm::btnNyomtatasClick() { Riport(false); }

void TModellForm::btnEmailClick()
{
    if (Modell->IsEmpty())
        return;
    const int kod = Modell->FieldByName(L("kod"))->AsInteger();
    // MDL and kod together identify the letter; btnKimenoClick passes the same pair, so the code
    // has to change in both places. For letter 42 the subject is "42. MODELL készítés".
    TervixEmail::EmailSzerkesztoMegnyitasa(CreateHtml(), L("MDL"), kod, -1, false,
                                           QString::number(kod) + L(". MODELL készítés"), QString(), QString());
}

void TModellForm::btnKimenoClick()
{
    if (Modell->IsEmpty())
        return;
    KimenoEmailek::KimenoEmailekMutatasa(L("MDL"), Modell->FieldByName(L("kod"))->AsInteger());
}

namespace Modell {

void ModellMegnyitas(const QString& Szam, const QString& PartnerNev, const QString& Cim)
{
    std::unique_ptr<TModellForm, TFormDeleter> f(CreateForm<TModellForm>(nullptr));
    f->szam = Szam;
    f->partnernev = PartnerNev;
    f->cim = Cim;
    // The fields must be filled before ShowModal, because DoShow runs the queries with MunkaKod.
    // Without a current calculation the key is 0.
    f->MunkaKod = Munka::AktMunka ? Munka::AktMunka->FieldByName(L("kod"))->AsInteger() : 0;
    f->ShowModal();
}

}  // namespace Modell
