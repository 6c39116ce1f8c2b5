/*
 * Turns a tab-separated table into article lines of one job bag. The dialog's buttons start
 * reading a file or the clipboard, and the table read reaches ImportCikkekFromFile, which hands it
 * to ImportCikkek with the job bag's key. GMezok drives both the header template and the matching
 * of the table's columns, so the two stay in step. ImportCikkek first checks the cells and groups
 * the accepted rows, then inserts group by group in one transaction and returns the count and the
 * refusal messages for the dialog to show.
 */
#include "jobbag/taskacikkimport.h"

#include "base/kxtextdataobject.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Nev is read as Latin-1 and Leiras as UTF-8, so a column name should stay plain ASCII. The order
// here is also the order of the template's headers and of the listed columns in the inserts. An
// entry without a field in taskacikkek could match a header, but its cells would be passed over.
const TaskaCikkImport::TMezo GMezok[] = {
    {"cikkszam", "Cikkszám"},       {"rendszam", "Rendelési szám"}, {"nev", "Megnevezés"},
    {"db", "Mennyiség"},            {"pld", "Mennyiségi egység"},   {"ar", "E.ár"},
    {"suly", "Súly"},               {"ean", "Vonalkód"},            {"produkcio", "Produkció"},
    {"meretx", "MéretX"},           {"merety", "MéretY"},           {"meretz", "MéretZ"},
    {"meret", "Méret megnevezés"},  {"szin", "Szín"},               {"terj", "Terjedelem"},
    {"dobozban", "Dobozban"},       {"tobblet", "Max. többlet"},    {"ean2", "Gyűjtő ean"},
    {"info", "Megj."},              {"sorszam", "Sorszám"},         {"memo", "Leírás"},
};

}  // namespace

namespace TaskaCikkImport {

const TMezo* Mezok(int& Darab)
{
    Darab = int(std::size(GMezok));
    return GMezok;
}

QString FejlecSablon()
{
    QStringList l;
    for (const TMezo& m : GMezok)
        l << QString::fromUtf8(m.Leiras);
    return l.join(QLatin1Char('\t'));
}

QString Sugo()
{
    return L("A program un. tabulátorral (TAB) elválasztott mezőket tartalmazó szöveges fájlokat tud beolvasni "
             "(például táblázatkezelőből mentve). A fájl első sorában a listában szereplő mezőnevek (vagy "
             "leírások) álljanak; az oszlopok sorrendje és száma tetszőleges. A listában nem szereplő oszlopokat "
             "a program figyelmen kívül hagyja (ezeket érdemes a konvertálás előtt törölni). A táblázatkezelőben "
             "kijelölt és másolt adatok a \"Beillesztés\" gombbal vagy a Ctrl+V billentyűkkel is betölthetők.");
}

// A refused row doesn't stop the import: the others are still written, and Hibak tells what was
// left out. An error from one of the inserts is not caught here and leaves before the commit.
TEredmeny ImportCikkek(int Taska, const TKXTextDataObject& T)
{
    TEredmeny r;
    const bool uresCikkszamHiba = TNyomdaProfil::Aktualis().Csalad372();
    QVariant vtsz, termekdij, afa;
    TervixQuery::GetSQLValue(L("select vtsz from taska where szam=:szam"), {L("szam")}, {Taska}, L("vtsz"), vtsz);
    TervixQuery::GetSQLValue(L("select termekdij from taska where szam=:szam"), {L("szam")}, {Taska}, L("termekdij"),
                             termekdij);
    TervixQuery::GetSQLValue(L("select afa from taska where szam=:szam"), {L("szam")}, {Taska}, L("afa"), afa);
    TPgTransaction tr(DefaultPgConnection());
    // The cells are checked by the fields of a data set of the table, as a
    // post would convert them; the rows are written afterwards, one insert
    // for the rows that fill the same columns (a cell left empty keeps the
    // column's default), in the file's order.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taskacikkek where 1=0"), true, L("kod")));
    q->SetUpdatingTable(L("taskacikkek"));
    q->Open();
    struct TCsoport {
        QStringList Oszlopok;
        QJsonArray Sorok;
        QList<int> Helyek;   // the rows' places in the file order
    };
    // Rows are grouped by their exact list of filled columns. If row 1 fills nev and db, row 2
    // only nev and row 3 nev and db, the first group has Helyek 0 and 2, the second 1. A single
    // insert for all three would write null into row 2's db instead of the column's default.
    std::vector<TCsoport> csoportok;
    // The file's columns of the list, in the list's order, each with its
    // header, its place in the file and its field: the same for every line.
    struct TOszlop {
        QString Nev, Fejlec;
        int Hely;
        TField* Mezo;
    };
    std::vector<TOszlop> oszlopLista;
    for (const TMezo& m : GMezok) {
        const QString nev = QString::fromLatin1(m.Nev), leiras = QString::fromUtf8(m.Leiras);
        // The column name is tried before the description, so a table with both headers is read
        // from the first. A listed column found under neither name stays out of oszlopLista and
        // out of the inserts.
        const QString fejlec = T.IsFieldExists(nev) ? nev : T.IsFieldExists(leiras) ? leiras : QString();
        if (!fejlec.isEmpty())
            oszlopLista.push_back({nev, fejlec, T.FieldIndex(fejlec, true), q->FindField(nev)});
    }
    // One record in the appending state takes every line's cells in turn.
    q->Append();
    for (int sor = 0; sor < T.Count(); ++sor) {
        const int n = sor + 1;
        bool adat = false, hibas = false;
        QStringList oszlopok{L("taska")};
        QJsonObject ertekek{{L("taska"), Taska}};
        for (const TOszlop& o : oszlopLista) {
            const QString& nev = o.Nev;
            const QString& fejlec = o.Fejlec;
            const QString ertek = T.GetValueByFieldIndex(sor, o.Hely).trimmed();
            try {
                if (uresCikkszamHiba && nev == L("cikkszam") && ertek.isEmpty())
                    throw Exception(L("Üres cikkszám!"));
                if (ertek.isEmpty())
                    continue;
                if (TField* f = o.Mezo) {
                    // A failed conversion throws here and refuses the cell. Reading the value back
                    // puts the converted value into the JSON, not the cell's text. What an earlier
                    // row left in the record doesn't carry over, since ertekek is built anew for
                    // the row and an empty cell has already been skipped.
                    f->SetAsString(ertek);
                    oszlopok << nev;   // each column of the list once
                    ertekek.insert(nev, QJsonValue::fromVariant(f->Value()));
                    adat = true;
                }
            } catch (const std::exception& e) {
                const QString uzenet = QString::fromUtf8(e.what());
                TervixNaplo::NaplozHiba(
                    QStringLiteral("ImportCikkekFromFile (%1 - %2): %3").arg(fejlec).arg(sor).arg(uzenet));
                r.Hibak << L("Importálási hiba az ") + QString::number(n) + L(". sorban!") + L(" Mező: ") + fejlec +
                               L(".") + L(" Hibaüzenet:\r") + uzenet;
                hibas = true;
            }
        }
        if (!adat && !hibas)
            r.Hibak << L("Üres sor (") + QString::number(n) + L("), nem tartalmazott megfelelő mezőket!");
        // A row with a failed cell is left out whole.
        if (!adat || hibas)
            continue;
        // These come from the job bag and are added only after the empty-row check, so a row with
        // nothing of its own isn't kept on their account.
        oszlopok << L("vtsz") << L("termekdij") << L("afa");
        ertekek.insert(L("vtsz"), QJsonValue::fromVariant(vtsz));
        ertekek.insert(L("termekdij"), QJsonValue::fromVariant(termekdij));
        ertekek.insert(L("afa"), QJsonValue::fromVariant(afa));
        // oszlopok is built in the list's order, so rows filling the same columns compare equal
        // however the table orders them.
        auto cs = std::find_if(csoportok.begin(), csoportok.end(), [&](const TCsoport& c) { return c.Oszlopok == oszlopok; });
        if (cs == csoportok.end())
            cs = csoportok.insert(csoportok.end(), TCsoport{oszlopok, {}, {}});
        cs->Sorok.append(ertekek);
        // The zero-based place among the accepted rows, not in the table; taken before the
        // increment because it indexes kodok below.
        cs->Helyek << r.Sorok;
        ++r.Sorok;
    }
    // The record served only for conversions and must not be posted; the lines come from the
    // inserts below.
    q->Cancel();
    q->Close();
    TPgConnection* c = DefaultPgConnection();
    // Rows of several column sets take their keys in the file's order first.
    QList<qlonglong> kodok;
    // A single group leaves kod to the column's default. With more groups, inserting one after the
    // other would number the rows of the example above in the order 1, 3, 2; with drawn keys 101
    // to 103 the first group gets 101 and 103, the second 102.
    if (csoportok.size() > 1)
        for (const QString& k :
             c->QueryValue(L("select string_agg(nextval('taskacikkek_kod_seq')::text, ',' order by g) from"
                             " generate_series(1, $1) g"),
                           {r.Sorok})
                 .toString()
                 .split(u','))
            kodok << k.toLongLong();
    for (TCsoport& cs : csoportok) {
        QStringList oszlopok;
        for (const QString& o : cs.Oszlopok)
            oszlopok << TPgConnection::QuoteIdent(o);
        if (!kodok.isEmpty()) {
            oszlopok.prepend(L("kod"));
            for (int i = 0; i < cs.Sorok.size(); ++i) {
                // toObject gives a copy, so the row has to be put back once kod is in it.
                QJsonObject o = cs.Sorok[i].toObject();
                o.insert(L("kod"), kodok[cs.Helyek[i]]);
                cs.Sorok[i] = o;
            }
        }
        const QString lista = oszlopok.join(L(", "));
        // One column list serves both insert and select, so values land by name. The row type
        // taskacikkek makes PostgreSQL convert the JSON members to the table's column types.
        c->ExecSQL(L("insert into taskacikkek (") + lista + L(") select ") + lista +
                       L(" from json_populate_recordset(null::taskacikkek, $1::json) with ordinality"
                         " as u order by u.ordinality"),
                   {QString::fromUtf8(QJsonDocument(cs.Sorok).toJson(QJsonDocument::Compact))});
    }
    tr.Commit();
    return r;
}

void Importalas(int Taska)
{
    std::unique_ptr<TTaskaCikkImportForm> f(CreateForm<TTaskaCikkImportForm>(nullptr));
    // Has to be set before ShowModal, because the import runs while the dialog is open and would
    // otherwise use job bag 0.
    f->FTaska = Taska;
    f->ShowModal();
}

}  // namespace TaskaCikkImport

TTaskaCikkImportForm::TTaskaCikkImportForm(QObject* AOwner) : TTablaImportForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Must follow setupUi, which creates the widgets passed here.
    Felepites({cxGrid1, Sugo, BitBtn2, btnBeillesztes, cxButton2}, GMezok, int(std::size(GMezok)),
              TaskaCikkImport::Sugo());
    BitBtn3->SetModalResult(mrCancel);
}

TTaskaCikkImportForm::~TTaskaCikkImportForm()
{
    BeforeDestruction();
}

// The result is true even when rows were refused or none was added; only an exception from
// ImportCikkek prevents it.
bool TTaskaCikkImportForm::ImportCikkekFromFile(const TKXTextDataObject& T)
{
    const TaskaCikkImport::TEredmeny r = TaskaCikkImport::ImportCikkek(FTaska, T);
    for (const QString& h : r.Hibak)
        frmTervixMsgDialog::TervixErrorMessage(h);
    frmTervixMsgDialog::TervixErrorMessage(L("A felvett sorok száma: ") + QString::number(r.Sorok));
    return true;
}

QString TTaskaCikkImportForm::FejlecSablon() const
{
    return TaskaCikkImport::FejlecSablon();
}

void TTaskaCikkImportForm::BitBtn2Click()
{
    FajlMegnyitas();
}

void TTaskaCikkImportForm::actClipBoardImportExecute()
{
    VagolapBeillesztes();
}

void TTaskaCikkImportForm::cxButton2Click()
{
    FejlecMasolas();
}
