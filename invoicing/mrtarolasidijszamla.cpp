/*
 * Bills the storage fees of packages from a fee list on a new outgoing invoice. The list is
 * filtered to the chosen packages, and each row becomes one invoice item and one TDijRekord kept
 * in memory. Those records reach the database only through a save step registered on the invoice
 * form, which calls DijRekordokIrasa on the connection the save passes in. The modal result then
 * decides the returned code and whether the summary PDF is kept.
 */
#include "invoicing/mrtarolasidijszamla.h"

#include "finishedgoods/mrtarolasiktsgreport.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "invoicing/ujszamla.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"

#include <QFile>
#include <QUuid>

#include "platform/core/utf8.h"
#include <memory>
#include <vector>

namespace MRTarolasiDijSzamla {

namespace {

QString Datum(TDateTime d)
{
    return FormatDateTime(L("yyyy.mm.dd"), d);
}

}  // namespace

// Builds the rows column by column and inserts them together; each column takes its values in the
// order of Rekordok, so position i belongs to the same package throughout.
int DijRekordokIrasa(TPgConnection* C, const std::vector<TDijRekord>& Rekordok, const QString& Futas, int User,
                     int Szamfo)
{
    const size_t n = Rekordok.size();
    TPgColumnRows sorok(n);
    // A count left empty is 0, of the kind of the column's other values.
    const auto oszlop = [&](const char* Nev, QVariant TDijRekord::* Tag, bool NullraNulla) {
        // The zero takes the type of the first filled value, so the column holds one type. Day
        // counts of (empty, 12) become 0 and 12, both of the type of 12; if all are empty, the
        // zero stays an int.
        QVariant nulla(0);
        for (const TDijRekord& r : Rekordok)
            if (!VarIsClear(r.*Tag)) {
                nulla.convert((r.*Tag).metaType());
                break;
            }
        std::vector<QVariant> v;
        v.reserve(n);
        // Without NullraNulla an empty value goes through as it is.
        for (const TDijRekord& r : Rekordok)
            v.push_back(NullraNulla && VarIsClear(r.*Tag) ? nulla : r.*Tag);
        sorok.Values(QLatin1String(Nev), v);
    };
    std::vector<int> csomagok;
    csomagok.reserve(n);
    for (const TDijRekord& r : Rekordok)
        csomagok.push_back(r.Csomag);
    oszlop("mrcikk", &TDijRekord::Mrcikk, false);
    sorok.Ints(L("csomag"), csomagok);
    oszlop("komissiok_szama", &TDijRekord::Komissiok, true);
    oszlop("tarolt_napok", &TDijRekord::Napok, true);
    oszlop("ktsg_napidij_huf", &TDijRekord::Napidij, false);
    oszlop("ktsg_komissio_huf", &TDijRekord::Komissio, false);
    oszlop("ktsg_raktarmozgas_huf", &TDijRekord::Raktarmozgas, false);
    oszlop("tarolas_mettol", &TDijRekord::Mettol, false);
    sorok.Same(L("x_ins_user"), User);
    // now() is evaluated by the database and is constant within a transaction, so the rows of a
    // run share one billing time.
    sorok.Expression(L("szamlazva"), L("now()"));
    sorok.Same(L("szamfo"), Szamfo);
    sorok.TextsAs(L("futas"), L("uuid"), std::vector<QByteArray>(n, Futas.toLatin1()));
    return sorok.Insert(C, L("mrtarolasidij"));
}

QString TetelNev(const QString& aCsomagszam, const QString& aPo, const QString& aCikkszam, const QString& aCikkszam2,
                 const QString& aCikknev, TDateTime aMettol, TDateTime aMeddig, int aNapok)
{
    QString s = L("Raktározási díj - ") + aCsomagszam;
    if (!aPo.trimmed().isEmpty())
        s += Format(L(" [PO: %s]"), {aPo.trimmed()});
    s += L(", ") + aCikkszam;
    if (!aCikkszam2.trimmed().isEmpty())
        s += Format(L(", %s"), {aCikkszam2.trimmed()});
    return s + L(", ") + aCikknev + L(" (") + Datum(aMettol) + L("-") + Datum(aMeddig)
           + Format(L(", %d nap)"), {aNapok});
}

int _TarolasiDijSzamlazasa(QObject* Sender)
{
    auto* lista = qobject_cast<TDataSet*>(Sender);
    // The cast gives null for a Sender that is not a dataset; a code below 1 counts as no
    // selection.
    if (!lista || !lista->Active() || lista->IsEmpty() || lista->FieldByName(L("kod"))->AsInteger() < 1)
        throw Exception(L("Nem jelölt ki tételt a számlázáshoz!"));
    // Both codes are read now, because the filter and the loop below move the list off the
    // selected row.
    const int partner = lista->FieldByName(L("partner"))->AsInteger();
    const int aktCsomag = lista->FieldByName(L("kod"))->AsInteger();
    const QString vtsz = GlobalOpcioTabla()->ReadText(L("MR_KTSG_VTSZ"), QString());
    TervixNaplo::Naploz(L("Új számla készítése csomag tárolási adatokból>"));
    TDisableControls tiltas(lista);
    // The guard lifts the filter on the exits by exception too. It is declared after tiltas and so
    // destroyed before it, which means the filter goes while the controls are still disabled.
    TRestoreGuard frissites([lista] {
        lista->SetFiltered(false);
        lista->SetFilter(QString());
    });
    TDataSet *fej = nullptr, *tetelek = nullptr;
    if (!UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, partner) || !fej || !tetelek)
        throw Exception(L("Új számla létrehozása sikertelen!"));
    TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
    f->PrepareSzamfo(fej, 3, partner);
    // Field values can be set only while the dataset is in edit or insert state.
    if (fej->State() != dsEdit && fej->State() != dsInsert)
        fej->Edit();
    fej->FieldByName(L("TELJESITES"))->SetAsDateTime(Date());
    const bool mind =
        frmTervixMsgDialog::TervixQuestion(L("A kijelölt partner minden kapcsolódó csomagját számlázni kívánja?"));
    // For partner 12 the filter is "(partner = 12)" and the loop takes all their packages in the
    // list; a "no" narrows it to the code of the selected row.
    lista->SetFilter(mind ? Format(L("(partner = %d)"), {partner}) : Format(L("(kod = %d)"), {aktCsomag}));
    lista->SetFiltered(true);
    // Stays null when no VTSZ is set or its code is not found; the items then get 27.
    QVariant afa;
    if (!vtsz.isEmpty()) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select afa from vtsz where kod=:kod")));
        q->ParamByName(L("kod"))->SetValue(vtsz);
        q->Open();
        if (!q->Eof())
            afa = q->Fields()[0]->AsVariant();
    }
    // Shared ownership lets the save step hold the records by itself, whatever becomes of this
    // local variable.
    auto rekordok = std::make_shared<std::vector<TDijRekord>>();
    const auto m = [lista](const char* n) { return lista->FieldByName(QLatin1String(n)); };
    for (lista->First(); !lista->Eof(); lista->Next()) {
        tetelek->Append();
        tetelek->FieldByName(L("NETTO"))->SetAsFloat(m("raktarozasi_dij")->AsFloat());
        tetelek->FieldByName(L("DB"))->SetAsInteger(1);
        tetelek->FieldByName(L("ME"))->SetAsString(L("db"));
        tetelek->FieldByName(L("AFA"))->SetAsInteger(afa.isNull() ? 27 : afa.toInt());
        tetelek->FieldByName(L("VTSZ"))->SetAsString(vtsz);
        tetelek->FieldByName(L("tipus"))->SetAsInteger(0);
        tetelek->FieldByName(L("NEV"))->SetAsString(
            TetelNev(m("csomagszam")->AsString(), m("csomagpo")->AsString(), m("cikkszam")->AsString(),
                     m("cikkszam2")->AsString(), m("cikknev")->AsString(), m("tarolas_mettol")->AsDateTime(),
                     m("tarolas_meddig")->AsDateTime(), m("tarolt_napok")->AsInteger()));
        tetelek->Post();
        // The values follow the member order of TDijRekord. Seven of them are QVariant, so a
        // swapped pair would compile and land in the wrong columns.
        rekordok->push_back({m("mrcikk")->AsVariant(), m("komissiok_szama")->AsVariant(),
                             m("tarolt_napok")->AsVariant(), m("napidij_huf")->AsVariant(),
                             m("komissio_huf")->AsVariant(), m("raktarmozgas_huf")->AsVariant(),
                             m("tarolas_mettol")->AsVariant(), m("kod")->AsInteger()});
    }
    QString fajl;
    // The summary is made while the filter is still on, so it covers the same packages as the
    // items.
    mrTarolasiKtsgReport::MakePDFRaktariKtsgOsszesitoDS(lista, f->TempFajlok, f, fajl, L("KSZ"));
    lista->SetFiltered(false);
    lista->SetFilter(QString());
    // The fee records go with the invoice: written, invoiced and tagged
    // with this run inside its save, so a failed or cancelled save leaves
    // none and a saved one leaves each package of the run once.
    const QString futas = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const int user = TervixCommonTools::AktUserKod;
    // The step captures copies, because it runs later, from inside the form's save. The invoice
    // code arrives as an argument, as it is not known here yet.
    f->MentesLepesek.push_back([rekordok, futas, user](TPgConnection* c, int aSzamfo) {
        DijRekordokIrasa(c, *rekordok, futas, user, aSzamfo);
    });
    int kod = 0;
    if (f->ShowModal() == mrOk)
        kod = f->UtolsoSzamlakod;
    // The steps live on the form instance; left there, another save on it would write these
    // records again.
    f->MentesLepesek.clear();
    // Without a saved invoice the summary belongs to nothing and is deleted.
    if (kod <= 0 && !fajl.isEmpty() && QFile::exists(fajl))
        QFile::remove(fajl);
    // Reopening reads the list afresh after the editor closes; another kind of dataset is left as
    // it stands.
    if (auto* q = qobject_cast<TTervixQuery*>(lista)) {
        q->Close();
        q->Open();
    }
    return kod > 0 ? kod : 0;
}

void _TarolasiDijSzamlazasJelolese(QObject*) {}

}  // namespace MRTarolasiDijSzamla
