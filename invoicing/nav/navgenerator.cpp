/*
 * Builds the invoice report document from one saved invoice. SzamlaXML opens the invoice by its
 * key and lets Szallito, Vevo and, for a storno or modification, Hivatkozas fill the same document
 * object s and result r by reference. It then walks the lines: Tetel turns the current row into a
 * document line, and Osszesites adds its amounts to the summary row of its rate. Hivatkozas has to
 * run before that walk, because it sets the reference flag and the base from which line references
 * are counted. The finished pieces go to the 2.0 or 3.0 assembler, whose XML and Base64 are
 * returned.
 */
#include "invoicing/nav/navgenerator.h"

#include "invoicing/data/tervixszamladata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navsegedek.h"
#include "invoicing/output/cimbontas.h"
#include "invoicing/output/eszamlaelado.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace NAVGenerator {

namespace {

// 0.01, for a rate in percent as the document's fraction.
const TBcd& Szazadresz()
{
    // Parsed from text so that the value is an exact decimal; a double 0.01 would bring a binary
    // fraction into the rates. The static is built once, on first use.
    static const TBcd e = [] {
        TBcd b;
        TBcd::TryFromText(QByteArrayView("0.01"), b);
        return b;
    }();
    return e;
}

using NAV_2018::NAVAdomentesEset;
using NAV_2018::SzamlaXMLOsszeallitas;
using NAV_2018::SzamlaXMLOsszeallitas_30;
using NAV_2018::TNAV2018SzamlaObject;
using NAV_2018::TNAV2018SzamlaSummaryObject;
using NAV_2018::TNAV2018SzamlaSummarySUMObject;
using NAV_2018::TNAV2018SzamlaTetelObject;
using NAV_2018::TNAVDokumentum;

// A column missing from the dataset and a null value both read as empty text, so a misspelt name
// raises nothing here and shows up only as an empty element.
QString S(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Missing and null read as the default TBcd. For the "afa" column this means that a line without a
// rate takes the zero-rate branch in Tetel.
TBcd B(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsBCD() : TBcd();
}

// Missing and null read as 0, which is itself a meaningful value for some columns: an empty
// orszagtipus makes the customer domestic in Vevo.
int I(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Walks the shared constants table to its end and leaves its cursor there. If a code occurs twice,
// the last row's name wins; an unknown code gives an empty name.
QString AdomentesNev(const QString& Kod)
{
    TDataSet* t = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->NAVAdomentes : nullptr;
    if (!t || Kod.isEmpty())
        return QString();
    QString r;
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(QStringLiteral("NavID"))->AsString() == Kod)
            r = t->FieldByName(QStringLiteral("Megnevezes"))->AsString();
    return r;
}

// Binds the parameters, then opens the query. The caller owns the result and has to keep it alive
// while it reads fields from it.
std::unique_ptr<TTervixQuery> Lekerdez(const QString& Sql, std::initializer_list<std::pair<const char*, QVariant>> Par)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (const auto& p : Par)
        q->ParamByName(QString::fromLatin1(p.first))->SetValue(p.second);
    q->Open();
    return q;
}

// Reads the first column of the first row, so it suits statements such as count(*), which yield a
// row even when nothing matches.
int Szam(const QString& Sql, std::initializer_list<std::pair<const char*, QVariant>> Par)
{
    return Lekerdez(Sql, Par)->Fields()[0]->AsInteger();
}

// Splits the customer's number into its three parts and, for a VAT group member (VAT code 4) with
// a group number, the group's number too. With own code 4 and group code 5 the customer fields end
// up holding the group's parts and the GR fields the member's. If the group number's code is not
// 5, nothing is exchanged.
void Adoszamok(TNAV2018SzamlaObject& s, const QString& Adoszam, const QString& Csoport)
{
    Tervix_NAV_2018::AdoszamMegbontas(Adoszam, s.CustomerTaxpayerId, s.CustomerVatCode, s.CustomerCountyCode);
    if (s.CustomerVatCode == QLatin1String("4") && !Csoport.trimmed().isEmpty()) {
        Tervix_NAV_2018::AdoszamMegbontas(Csoport, s.CustomerGRTaxpayerId, s.CustomerGRVatCode, s.CustomerGRCountyCode);
        // The group's number (VAT code 5) is the customer's, the member's own
        // number goes beside it.
        if (s.CustomerGRVatCode == QLatin1String("5")) {
            // The three parts change places together; exchanging fewer would mix the parts of two
            // tax numbers.
            std::swap(s.CustomerTaxpayerId, s.CustomerGRTaxpayerId);
            std::swap(s.CustomerVatCode, s.CustomerGRVatCode);
            std::swap(s.CustomerCountyCode, s.CustomerGRCountyCode);
        }
    }
}

// Running totals of one summary row: net, VAT and gross, each in the invoice currency and, with
// the H ending, in HUF. Obj carries the rate and exemption texts and gets the amounts only after
// the last line.
struct TKulcsSor {
    TBcd Afa;
    QString Kod;   // the case
    TNAV2018SzamlaSummaryObject Obj;
    TBcd N, NH, V, VH, G, GH;
};

// The supplier: the firm's e-invoice parameters and bank.
void Szallito(TNAV2018SzamlaObject& s, TNAVSzamlaXML& r, TTervixKimenoSzamlaData& sz, int Ceg)
{
    TTervixESzamlaEladoParameterObj e;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(Ceg, e);

    Tervix_NAV_2018::AdoszamMegbontas(e.Adoszam, s.SupplierTaxpayerId, s.SupplierVatCode, s.SupplierCountyCode);
    // Only the taxpayer part goes into the result, not the full number with its VAT and county
    // codes.
    r.SupplierAdoszam = s.SupplierTaxpayerId;
    s.SupplierName = e.CegNev;
    e.OrszagKod2(s.SupplierCountryCode);
    s.SupplierPostalCode = Tervix_NAV_2018::IranyitoszamSzures(e.Irsz);
    s.SupplierCity = e.Varos;
    s.SupplierStreetName = e.Kozter;
    s.SupplierPublicPlaceCategory = e.KozterJelleg;
    s.Supplierbuilding = e.Epulet;
    s.Supplierstaircase = e.LepcsoHaz;
    s.SupplierNumber = e.HazSzam;
    s.SupplierFloor = e.Emelet;
    s.SupplierDoor = e.Ajto;
    // The account is read from the invoice's own row, whereas the name and address above come from
    // the firm's parameters.
    s.SupplierBankAccountNumber = Tervix_NAV_2018::BankszamlaszamFormazas(S(&sz, "bank"));
}

// The customer: its tax number by its country kind and its address.
void Vevo(TNAV2018SzamlaObject& s, TNAVSzamlaXML& r, TTervixKimenoSzamlaData& sz, bool V30)
{
    auto partner = Lekerdez(QStringLiteral("select orszagtipus, iso_orszagkod from partner where code = :code"),
                            {{"code", sz.daPartner()}});
    // The partner row has to exist even when the invoice carries its own country code and the
    // fallback below is not needed.
    if (partner->IsEmpty())
        throw Exception(QStringLiteral("Ismeretlen számla partner!"));
    const QString adoszam = S(&sz, "adoszam").trimmed();
    const int tipusOrszag = I(&sz, "orszagtipus");
    QString iso = S(&sz, "iso_orszagkod").trimmed();
    // The code stored on the invoice takes precedence; the partner register fills in only when
    // that is blank.
    if (iso.isEmpty())
        iso = S(partner.get(), "iso_orszagkod").trimmed();
    // The country kind decides which tax field is filled: 0 splits a domestic number, 1 gives a
    // community VAT number, 2 a third-state identifier. Kind 3, a private person, gets no tax
    // number at all.
    if (V30) {
        if (tipusOrszag == 0) {
            Adoszamok(s, adoszam, S(&sz, "csoportadoszam"));
            r.CustomerAdoszam = s.CustomerTaxpayerId;
        } else if (tipusOrszag == 1) {
            s.customercommunityVatNumber = adoszam;
        } else if (tipusOrszag == 2) {
            s.customerthirdStateTaxId = adoszam.isEmpty() ? QStringLiteral("EUnKivuliDeUres") : adoszam;
        }
        // Kinds 1 and 2, and any value not listed here, become OTHER.
        s.customerVatStatus = tipusOrszag == 0 ? QStringLiteral("DOMESTIC")
            : tipusOrszag == 3                 ? QStringLiteral("PRIVATE_PERSON")
                                               : QStringLiteral("OTHER");
    } else if (tipusOrszag == 0) {
        // A foreign number has no Hungarian parts to split.
        Adoszamok(s, adoszam, S(&sz, "csoportadoszam"));
        r.CustomerAdoszam = s.CustomerTaxpayerId;
    }
    s.customerName = sz.daNev();
    // With no code on either the invoice or the partner the country is taken as HU; a stored "de"
    // is written as "DE".
    s.CustomerCountryCode = iso.isEmpty() ? QStringLiteral("HU") : iso.toUpper();
    s.CustomerPostalCode = Tervix_NAV_2018::IranyitoszamSzures(S(&sz, "isz"));
    s.CustomerCity = S(&sz, "varos");
    s.CustomerAdditionalAddressDetail = S(&sz, "cim");
}

// The invoice a storno or modification refers to, the index of the
// modification and where the line references go on (vAlap).
void Hivatkozas(TNAV2018SzamlaObject& s, TNAVSzamlaXML& r, TTervixKimenoSzamlaData& sz, int SzamlaKod, int Ceg,
                bool HivatkozottFeltoltve, bool Storno, int& vModIndex, int& vAlap)
{
    // Storno is tested first, so an invoice that is both a storno and of type 5 is reported as
    // STORNO.
    r.Muvelet = Storno ? QStringLiteral("STORNO") : QStringLiteral("MODIFY");
    const QString R = S(&sz, "kapcsoltszamla").trimmed();
    r.Kapcsoltszamla = R;
    auto h = Lekerdez(QStringLiteral("select kod from szamfo where szamlaszam = :sz and cegkod = :ck"),
                      {{"sz", R}, {"ck", Ceg}});
    if (h->IsEmpty())
        throw Exception(QStringLiteral("A számla által hivatkozott számlaszám (\"%1\") nem található!").arg(R));
    const int HKod = h->Fields()[0]->AsInteger();
    s.invoiceReference = true;
    s.originalInvoiceNumber = R;
    s.modifyWithoutMaster = !HivatkozottFeltoltve;
    // Line references go on after the lines of every earlier invoice of
    // the chain (modifications and stornos alike), so none is reused.
    vAlap = Szam(QStringLiteral("select count(*) from szamal where kod = :k"), {{"k", HKod}})
        + Szam(QStringLiteral("select count(*) from szamal a join szamfo f on f.kod = a.kod"
                              " where f.kapcsoltszamla = :r and f.cegkod = :ck and f.kod < :k"
                              " and (f.tipus = 5 or f.storno)"),
               {{"r", R}, {"ck", Ceg}, {"k", SzamlaKod}});
    // The first change of an invoice gets index 1. Example: the original has 4 lines and one
    // earlier modification has 2, so vAlap is 6, this index is 2 and the new lines refer to 7, 8
    // and on. Counting only keys below this invoice's own keeps the numbers the same when the
    // document is made again after later modifications.
    vModIndex = 1
        + Szam(QStringLiteral("select count(*) from szamfo f where f.kapcsoltszamla = :r and f.cegkod = :ck"
                              " and f.kod < :k and (f.tipus = 5 or f.storno)"),
               {{"r", R}, {"ck", Ceg}, {"k", SzamlaKod}});
}

// The current line of the invoice as the document's line; vKod: its
// exemption code (empty for a line with VAT).
TNAV2018SzamlaTetelObject Tetel(TTervixSzamlaTetel* tet, int Sorszam, const TBcd& Arfolyam, bool Huf, bool V30,
                                QString& vKod)
{
    TNAV2018SzamlaTetelObject t;
    t.lineNumber = Sorszam;
    t.lineExpressionIndicator = QStringLiteral("true");
    t.lineDescription = Tervix_NAV_2018::NAVTetelNevTisztitas(S(tet, "nev"));
    t.quantity = B(tet, "db");
    t.unitOfMeasure = Tervix_NAV_2018::NAVMennyisegiEgyseg(S(tet, "me").trimmed());
    t.unitOfMeasureOwn = S(tet, "me");
    const TBcd Ar = B(tet, "netto");
    t.unitPrice = Ar;
    // The HUF unit price keeps six decimals, finer than the line amounts: 1.25 at a rate of 390.5
    // gives 488.125.
    t.unitPriceHUF = (Ar * Arfolyam).Rounded(6);
    const TBcd Kulcs = B(tet, "afa");
    // The stored rate is a percentage, the document wants a fraction: 27 becomes 0.27.
    t.vatPercentage = Kulcs * Szazadresz();
    if (Kulcs.IsZero()) {
        // The save refuses a zero-rate line without a code; older rows
        // without one are reported as subject-exempt.
        vKod = S(tet, "nav_adomentes_id").trimmed();
        if (vKod.isEmpty())
            vKod = QStringLiteral("AAM");
        t.vatExemption = vKod;
        t.vatReason = AdomentesNev(vKod);
    }
    // VAT is taken as gross minus net instead of being computed from the rate, so the three
    // figures of a line add up exactly: 1270 - 1000 = 270.
    const TBcd N = tet->daNTotalBcd(), G = tet->daBruttoBcd(), V = G - N;
    // A foreign line's HUF values keep their fillér: rounded to whole
    // forints, a thousand small lines would sum to a figure more than the
    // authority's 1 % away from the head's converted total.
    const TBcd NH = Huf ? N : TervixSzamlaData::KerekitesFillerre(N * Arfolyam);
    const TBcd VH = Huf ? V : TervixSzamlaData::KerekitesFillerre(V * Arfolyam);
    // Where a discount or surcharge makes the net differ from quantity
    // x unit price by more than the authority's 1 %, the difference is
    // written as the line's discount; every other line stays as it was.
    const TBcd Lista = B(tet, "db") * Ar;
    // Example: 10 x 100 lists at 1000. A net of 900 differs by 100, and 100 x 100 > 1000, so a
    // discount of 100 is written. A net of 995 differs by 5, and 500 is not above 1000, so none
    // is. A surcharge makes the difference, and with it the discount value, negative.
    const TBcd Kulonbseg = Lista - N;
    // Both sides are compared as absolute values, so lines with negative quantities pass through
    // the same test.
    const TBcd Abs = Kulonbseg.IsNegative() ? -Kulonbseg : Kulonbseg;
    const TBcd ListaAbs = Lista.IsNegative() ? -Lista : Lista;
    if (V30 && !Kulonbseg.IsZero() && Abs * TBcd(100) > ListaAbs) {
        const TBcd Eng = B(tet, "eng"), Felar = B(tet, "felar");
        t.lineDiscount = true;
        t.discountValue = Kulonbseg.Rounded(2);
        QStringList szoveg;
        if (!Eng.IsZero())
            szoveg << QStringLiteral("Engedmény ") + Eng.ToString(QLatin1Char(',')) + QStringLiteral(" %");
        if (!Felar.IsZero())
            szoveg << QStringLiteral("Felár ") + Felar.ToString(QLatin1Char(',')) + QStringLiteral(" %");
        t.discountDescription = szoveg.join(QStringLiteral(", "));
        // A rate is given only for a plain discount of up to 100 %, 10 % as 0.10. Combined with a
        // surcharge, the discount percentage alone would not describe the difference.
        if (Felar.IsZero() && Eng > TBcd() && Eng <= TBcd(100))
            t.discountRate = (Eng * Szazadresz()).Rounded(4);
    }
    t.lineNetAmount = N;
    t.lineVatAmount = V;
    t.lineGrossAmount = G;
    t.lineNetAmountHUF = NH;
    t.lineVatAmountHUF = VH;
    // Summed from the rounded parts, not converted from G. If net converts to 100.004 and VAT to
    // 27.004, the parts are 100.00 and 27.00 and the gross 127.00; rounding 127.008 by itself
    // would give 127.01.
    t.lineGrossAmountHUF = NH + VH;
    return t;
}

// The line's amounts onto the summary row of its rate and case.
void Osszesites(std::vector<TKulcsSor>& kulcsok, const TNAV2018SzamlaTetelObject& t, const TBcd& Kulcs,
                const QString& Kod, bool V30)
{
    // One summary row per rate and the case the document writes: KBA and
    // KBAET (and the other pairs of one case) share it, with the reason
    // of the first.
    const QString Eset = Kod.isEmpty() ? QString() : NAVAdomentesEset(Kod, V30);
    // Rows are matched on the percentage rate and the case, and stay in the order in which the
    // lines first bring them up.
    auto it = std::find_if(kulcsok.begin(), kulcsok.end(),
                           [&](const TKulcsSor& k) { return k.Afa == Kulcs && k.Kod == Eset; });
    if (it == kulcsok.end()) {
        TKulcsSor k;
        k.Afa = Kulcs;
        k.Kod = Eset;
        k.Obj.vatPercentage = t.vatPercentage;
        // The row keeps the first line's own code here, while the search key k.Kod holds the case
        // derived from it.
        k.Obj.vatExemption = Kod;
        k.Obj.vatReason = t.vatReason;
        kulcsok.push_back(k);
        // push_back may reallocate the vector, so the iterator is taken anew before it is used.
        it = kulcsok.end() - 1;
    }
    it->N = it->N + t.lineNetAmount;
    it->V = it->V + t.lineVatAmount;
    it->G = it->G + t.lineGrossAmount;
    it->NH = it->NH + t.lineNetAmountHUF;
    it->VH = it->VH + t.lineVatAmountHUF;
    it->GH = it->GH + t.lineNetAmountHUF + t.lineVatAmountHUF;
}

}  // namespace

TNAVSzamlaXML SzamlaXML(int SzamlaKod, bool HivatkozottFeltoltve, const QString& Verzio)
{
    const bool V30 = Verzio == QLatin1String("3.0");
    TNAVSzamlaXML r;
    TTervixKimenoSzamlaData sz;
    sz.Megnyitas2(SzamlaKod);
    TTervixSzamlaTetel* tet = sz.dsTetelek(true);
    const int Ceg = sz.daCegkod();

    TNAV2018SzamlaObject s;
    s.completenessIndicator = QStringLiteral("false");
    Szallito(s, r, sz, Ceg);
    Vevo(s, r, sz, V30);
    s.invoiceNumber = r.Szamlaszam = sz.daSzamlaszam();
    s.invoiceCategory = QStringLiteral("NORMAL");
    s.invoiceIssueDate = DateTimeToQDate(sz.daKelt());
    s.invoiceDeliveryDate = DateTimeToQDate(sz.daTeljesites());
    s.currencyCode = sz.daDev().trimmed().toUpper();
    if (s.currencyCode.isEmpty())
        s.currencyCode = QStringLiteral("HUF");
    // Forint by the currency code, whatever the stored rate says.
    const bool Huf = s.currencyCode == QLatin1String("HUF");
    // A rate of 1 makes the HUF unit price equal the plain one on a forint invoice; Tetel copies
    // the other amounts without conversion.
    const TBcd Arfolyam = Huf ? TBcd(1) : sz.daArfolyamBcd();
    s.exchangeRate = Tervix_NAV_2018::NAVArfolyamSzoveg(Arfolyam.ToDouble());
    s.paymentMethod = Tervix_NAV_2018::NAVFizetesiMod(sz.daFizmod());
    // A zero date stands for no due date, and paymentDate is then left unset.
    if (sz.daFizetes() != 0)
        s.paymentDate = DateTimeToQDate(sz.daFizetes());
    s.invoiceAppearance = sz.FieldByName(QStringLiteral("eszamla"))->AsBoolean() ? QStringLiteral("ELECTRONIC")
                                                                                : QStringLiteral("PAPER");
    s.invoiceMemo = Tervix_NAV_2018::MegjegyzesSorokra(S(&sz, "memo"));

    const bool Storno = sz.daStorno();
    // Type 5 marks a modification; the counting queries in Hivatkozas test for the same value, so
    // the two have to change together.
    const bool Modosito = sz.daTipus() == 5;
    int ModIndex = 0;
    int Alap = 0;
    r.Muvelet = QStringLiteral("CREATE");
    if (Storno || Modosito)
        Hivatkozas(s, r, sz, SzamlaKod, Ceg, HivatkozottFeltoltve, Storno, ModIndex, Alap);
    s.mergedItemIndicator = QStringLiteral("false");

    std::vector<TNAV2018SzamlaTetelObject> sorok;
    std::vector<TKulcsSor> kulcsok;
    int e1 = 0;
    for (tet->First(); !tet->Eof(); tet->Next()) {
        QString Kod;
        TNAV2018SzamlaTetelObject t = Tetel(tet, ++e1, Arfolyam, Huf, V30, Kod);
        if (s.invoiceReference) {
            // Alap holds the number of lines already used in the chain and is raised before use:
            // after 6 earlier lines the first reference is 7.
            t.lineNumberReference = ++Alap;
            t.lineOperation = QStringLiteral("CREATE");
        }
        const int TTipus = I(tet, "tipus");
        t.advanceIndicator = TTipus == 2 || TTipus == 3;
        sorok.push_back(t);

        // The rate is passed as the stored percentage, the form in which the summary rows compare
        // it.
        Osszesites(kulcsok, t, B(tet, "afa"), Kod, V30);
    }

    std::vector<TNAV2018SzamlaSummaryObject> osszesitok;
    for (TKulcsSor& k : kulcsok) {
        k.Obj.vatRateNetAmount = k.N;
        k.Obj.vatRateVatAmount = k.V;
        k.Obj.vatRateGrossAmount = k.G;
        k.Obj.vatRateNetAmountHUF = k.NH;
        k.Obj.vatRateVatAmountHUF = k.VH;
        k.Obj.vatRateGrossAmountHUF = k.GH;
        osszesitok.push_back(k.Obj);
    }
    // The totals are the stored head's, as printed.
    TNAV2018SzamlaSummarySUMObject o;
    // The getters with D give amounts in the invoice currency, those without it the HUF amounts.
    // None of them is recomputed from the lines.
    o.invoiceNetAmount = sz.daDNetto();
    o.invoiceVatAmount = sz.daDAFA();
    o.invoiceGrossAmount = sz.daDNetto() + sz.daDAFA();
    o.invoiceNetAmountHUF = sz.daNetto();
    o.invoiceVatAmountHUF = sz.daAFA();
    o.invoiceGrossAmountHUF = sz.daNetto() + sz.daAFA();

    const TNAVDokumentum d = V30 ? SzamlaXMLOsszeallitas_30(s, sorok, ModIndex, o, osszesitok)
                                 : SzamlaXMLOsszeallitas(s, sorok, ModIndex, o, osszesitok);
    r.Xml = d.Xml;
    r.Base64 = d.Base64;
    return r;
}

// Runs the whole build on each call and keeps only the XML; whoever also needs the number or the
// operation should call SzamlaXML once instead.
QByteArray SzamlaXMLBajtok(int SzamlaKod, bool HivatkozottFeltoltve, const QString& Verzio)
{
    return SzamlaXML(SzamlaKod, HivatkozottFeltoltve, Verzio).Xml;
}

}  // namespace NAVGenerator
