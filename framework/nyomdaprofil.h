#pragma once
// The installation's profile: its code and technology switches, and the named
// tests of installation families and editions that the business windows and
// routines ask instead of comparing installation codes themselves.

#include <array>
#include <initializer_list>

// The number of technology and feature switches of an installation.
inline constexpr int TechnologiaKapcsolokSzama = 104;

// The program-wide technology switches, indexed by number (1 hard-cover
// binding, 4 sheet-fed digital, 5 plotter, ... 42 boxes). Read-only for the
// business code; the running module fills them after login.
using TTechnologiak = std::array<bool, TechnologiaKapcsolokSzama>;
extern TTechnologiak Technologiak;

class TNyomdaProfil {
public:
    TNyomdaProfil(int Kod, const TTechnologiak& Kapcsolok);

    // The profile of the running installation (`Nyomda.kod`, `Technologiak`),
    // read at each call.
    static TNyomdaProfil Aktualis();

    int Kod() const { return FKod; }
    bool KodIn(std::initializer_list<int> Kodok) const;
    // Switch N; false outside 0..103.
    bool Technologia(int N) const;

    // Installation families: a base code with its aliases.
    bool Csalad1() const;    // 1, 111, 1111
    bool Csalad488() const;  // 488, 489, 10488: the customer costing edition
    bool Csoport5088() const;  // 5088, 6048, -998, 7000, 439, 995, 5048
    bool Csalad251() const;  // 251, 10251, 10252
    bool Csalad325485() const;  // 325, 485, 369, 5055, 379, 5056: single-sided sheet counts
    bool Csomagolo() const;  // the packaging installations 5099 and 6078
    bool Nyomda237() const;  // 237: pallet counts by part type
    bool Csalad427() const;  // 427, 10427
    bool Csalad431() const;  // 431, 5060
    bool Csalad114() const;  // 114, 10114: its own pallet label
    bool Csalad238() const;  // 238, 240: article numbers, sheet thickness and cost centre on materials
    bool Csalad369() const;  // 369, 5055: sheet material of board parts in metres
    bool Csalad325() const;  // 325, 485
    bool Csalad364() const;  // 364, 10364
    bool Csalad374() const;  // 374, 10374
    bool Csalad379() const;  // 379, 5056
    bool Csalad5012() const;  // 5012, 15012

    // Single installations and small groups, by what they change.
    bool BoritoPldEllenorzes() const;      // 431, 5060: cover copies against the product's
    bool JobSpecifikacio() const;          // 238, 240: the customer's job attribute list in the sheet-fed editor
    // The sheet-fed part editor's variants.
    bool IvesAlnyomat() const;             // 425: the underprint colour
    bool GepListaNevSzerint() const;       // 389: the machine combo sorted by name
    bool IvesModositoFestek() const;       // 370: the "Módosító" group with printing and ink
    bool IvesModositoNyomas() const;       // 402: the "Módosító" group with printing only
    bool IvesModositoHozalek() const;      // 372, 3730: the "Módosító" group with printing and waste
    bool IvesLakkKulon() const;            // 372, 3730, 6072: the separate-varnish box
    bool IvesCtpAlvLemez() const;          // 364, 10364: the CtP box captioned "Alv. lemez"
    bool IvesCtpKategoria() const;         // 237: the CtP box captioned "CtP kategória" and "Csak a tag"
    bool IvesAtforditas() const;           // 237, 373: turning item 1 reads "Átfordítás"
    bool IvesArTipus() const;              // 450, 6042: the price-type combo instead of the sheet price
    // The 251 family, 5086: screen runs costed on sheet-fed parts, their
    // machine shown and inks of the Virel kind.
    bool IvesSzitaKtg() const;
    bool SzitaDobozFestek() const;         // 6063: box inks in the screen rows
    bool IvesSzamolGomb() const;           // 998, 425: the editor's "Számol" button
    bool ForgatasSwGeptol() const;         // 129, 133, 368, 389, 114, 10114: turning sets sw from the machine
    bool UjTagSwGeptol() const;            // 129, 368, 389, 114, 10114: a new part's sw follows its machine
    bool FixPldTagFigyelmeztetes() const;  // 373, 998: a copied fixed-quantity part is pointed out
    bool IvesDigitalisUtan() const;        // 300: sheet-fed offset after digital and plotter, without switch 22
    bool KivagokesMeret() const;           // 431, 5060: a die cutter instead of the board overhang, paper category
    bool KotesformaSorszamozas() const;    // 238, 240: binding-form numbers of the parts
    bool HeidelbergGepadatok() const;      // 107: the press data of a job bag's worksheets
    // The press workflow ticket's comment carries the prepress instructions:
    // the 251 and 1 families (classic layout), also 999 and 998 (Ex layout).
    bool HeidiElokeszitesiUtasitas() const;
    bool HeidiExElokeszitesiUtasitas() const;
    bool LDBLeporello() const;             // 449: the customer's continuous forms
    bool MunkaKtgListaRejtett() const;     // the 5088 group and the 488 family: no calculation cost list
    bool MunkalapIvOszlop() const;         // 238, 240: sheet numbers of worksheet entries
    bool OntesTechnologia() const;         // 439: film casting, the last editor
    bool ScreenTechnologia() const;        // 141, 449: the Screen editor
    bool WebshopKulsoPartnerKod() const;   // 6069: web-shop permissions carry the outside partner code
    // Pages counted on one side of the sheet: 325, 485, 369 (5055), 379 (5056).
    bool EgyoldalasOldalszam() const;
    // Euro unit prices offered to five decimals: 373.
    bool EuroArOtTizedes() const;
    // The part's size is checked against the product's: 239.
    bool TagTermekMeretEllenorzes() const;
    // Roll material masters and pickers.
    bool TekercsPapirCsoportNevvel() const;  // 431, 5060: the paper group's name before the roll paper's
    bool FlxAnyagForintban() const;          // 107: a new flexo material is priced in forints
    bool FlxKategoriaKeresoMindig() const;   // 429: the flexo category grid always shows its find panel

    // The sheet paper master and its pickers.
    bool JDEPapirtorzs() const;            // 238, 240: the paper list import, cut size 1/1 as given, no swap
    bool EuroAnyagar() const;              // 325, 485: paper prices in EUR, sizes by 100
    bool PapirArEgyseg() const;            // 450, 6042 and packaging: the price unit instead of per-sheet
    bool PapirModositok() const;           // 372, 3730: print-speed and waste modifiers of a paper
    bool PapirCikkszam() const;            // 238, 240 and the 488 family: the paper's article number
    bool KorulvagasNegytol() const;        // 368: the trim margin only from four pieces per sheet
    bool GepNelkulTeljesValaszto() const;  // 6042: the paper picker without machine keeps its cutting
    bool PapirAnyagtipus() const;          // 325: a required material type
    bool NAVCikktorzs() const;             // 369, 5055: the stock button offers the outside item list
    // The machine master's variants.
    bool GepSebessegOradij() const;      // 372, 3730: speed and hourly rate, no price table
    bool GepOraNormak() const;           // 6072: hour norms, one price column of sheets per hour
    bool GepFestekar() const;            // 352: an ink price, mounting per form
    bool GepCegValaszto() const;         // 325: the machine belongs to one of two firms
    bool GepAlvallalkozoiLemez() const;  // 364, 10364: the subcontractor's plate price
    bool GepMinimumFtForma() const;      // 368: the minimum printing in Ft per form
    bool SavosLemezar() const;           // 114, 10114: plate prices by plate count
    bool GepFolyamat() const;            // 5074: the machine's process
    bool GepCikkszam() const;            // the 488 family and 7000: article number parts and store
    bool GepArImport() const;            // 998, 6022: the price table from a file
    // 431, 5060: ink category and screen ruling of prepress categories.
    bool PrepressFestekRacs() const;
    // Partner addresses carry one customer's order-import fields: 5074, 998.
    bool CimRendelesImport() const;
    // The partner search filters by revenue and head count: 331, 999.
    bool PartnerMeretSzuro() const;

    // The costing header and the costing sheet.
    // Product categories with their margin: 325, 485.
    bool KalkKategoria() const;
    // The calculation's own EUR rate: 390, 370, 485, 375, 142, 325, 439,
    // 429, the 427, 251, 431, 372 (3730) and 114 (10114) families and the
    // packaging installations.
    bool KalkArfolyam() const;
    // A commission on the calculation: 396.
    bool KalkJutalek() const;
    // Discounts per cost group, the margin figures, the fixed and variable
    // costs and the fixed-paper list: the 431 family.
    bool KalkCsoportEngedmeny() const { return Csalad431(); }
    // The per-piece column always shown as "Norma": the 427 and 431 families, 999.
    bool KalkLapNorma() const;
    // The calculated price and the category surcharge: 107, 369 (5055), 379 (5056).
    bool KalkLapKalkulaltAr() const;
    // The offered total beside the offered price: 998, 5090.
    bool KalkLapKiosszes() const;
    // The category and group-firm section: 325.
    bool KalkLapCsoportCegek() const;

    // The partner register.
    bool PartnerKodLathato() const;       // family 1, 998: the partner's code shown
    bool DodezKod() const;                // 364: the Dodez customer code
    bool PartnerBorvinta() const;         // 5074: the customer-specific group
    bool IfsKod() const;                  // 237: the IFS code
    bool KulsoKonyvKod() const;           // 102, 5074, 6069, 986, 5012, family 488: the outside code
    bool PartnerAzonositok() const;       // 238, 240: identifiers and own numbering
    bool JutalekMezo396() const;          // 396: the commission field bound to jutalek
    bool PartnerFeladas427() const;       // 427: the posting button
    bool PartnerBelyegzo() const;         // 107: parent company and stamp orders
    bool NMFunkciok() const;              // 325: the outside job system's menu
    bool PartnerTeljessegLista() const;   // 325: the completeness list on save
    bool PartnerBankNev() const;          // 379, 5056: the bank name
    bool NavisionPartner() const;         // 369, 5055: Navision posting and balance
    bool PartnerTovabbiAdatok() const;    // 999: the further-data sub-page
    bool PartnerVevokod() const;          // 372: the customer code field
    bool PartnerFizmodJog() const;        // 331: payment method and credit limit under right 1008
    bool TvxConnectEngedely() const;      // 5016: the permission field follows the network button
    // Board parts: 325, 485, 369, 5055, 379, 5056, 5077, 6002, 5099, 6078
    // price the printing by the machine's printing category.
    bool TablaNyomasKategoria() const;
    // Plotter parts: a new part starts one-sided without colours (369, 5055,
    // 379, 5056) or with two pages per sheet (331).
    bool PlotterEgyOldal() const;
    bool PlotterKetKiloves() const;
    // Flexo labels: 5048 shows the bleed of the label-gap imposition and adds
    // it to the minimum roll width of a part.
    bool FlexoKifuto() const;
    // The flexo editor: white inks of digital roll parts (998, 5048) and
    // no lamination item (107).
    bool FlexoFeherFestek() const;
    bool FlexoLaminalasNelkul() const;
    // The flexo cylinder picker starts at a minimum gap of 2 mm (998, 5088);
    // its tool search takes the label's sizes exchanged (5088); hybrid
    // presses print flexo and offset colours (5088).
    bool FlexoHengerMinimumGap() const;
    bool FlexoSzerszamMeretCsere() const;
    bool FlexoHibridSzinek() const;
    // The embedded digital roll editor shows the part's inks (107).
    bool FlexoDigitFestek() const;
    // The flexo page of a quote: the execution item (375); an empty
    // version title taken from the ordered quantity (995).
    bool FlexoKivitel() const;
    bool FlexoVerzioCimMennyisegbol() const;

    // Roll-fed and flexo cost lines and roll materials.
    bool TekercsPapirCsomagolassal() const;  // 370: paper weighed with its packaging loss, ink and plates under the part
    bool TekercsPapirArForintban() const;    // 390: the roll paper line shows its price in forints per kg
    bool FlexoOfszetLemez() const;           // 5088: flexo parts list their offset plates
    bool TekercsAnyagArM2() const;           // roll materials priced per m2: all but 379, 5056, 325, 485
    bool TekercsAnyagArKg() const;           // 6039: roll materials priced per kg, with their volume
    bool PlotterAnyagDigitalis() const;      // 369, 5055: the plotter master is "Digitális tekercses anyagok"
    bool TekercsKeszletCikkValtoval() const; // 369, 5055: a stock article gives its y as width, its price per valto

    // The flat part editors: "Bed:" of board parts (325); the white (450)
    // and the varnish with its fill (998, 6065) of digital parts; the
    // colours of plotter parts (373).
    bool TablaBed() const;
    bool DigitFeher() const;
    bool DigitLakk() const;
    bool PlotterSzinek() const;
    // "Beforgatva" of an ink row (5086).
    bool FestekBeforgatva() const;
    // Plotter parts take roll material with the machine list (369, 5055,
    // 379, 5056); a new plotter part gets its cut at once (325, 485).
    bool PlotterTekercsAnyag() const;
    bool PlotterUjIvmeret() const;
    // The page counts of digital, screen, info and box parts are not checked
    // for evenness (325, 485, 369, 5055), of Screen parts (325, 369, 5055).
    bool OldalParossagNelkul() const;
    bool ScreenOldalParossagNelkul() const;
    // Screen parts: the price type instead of the sheet price (450).
    bool SzitaArTipus() const;

    // The quote editor.
    bool AjanlatKategoriaValasztas() const;  // 107, 369 (5055), 379 (5056): the category button and its text
    bool AjanlatKalkVarazslo() const;        // 999: the costing wizard button
    bool AjanlatTermekSuly() const;          // 998, 133: the product weight label
    bool AjanlatTabStopok() const;           // 133: tab stops on the user and status combos
    bool AjanlatMasCegJog() const;           // 397, 431, 5060: another company's quote needs right 1853
    bool AjanlatArErvenyesseg() const;       // 5099: the price is valid until a date
    bool AjanlatKategoriaKotelezo() const;   // 331: no close without a category
    bool AjanlatKapcsolattartoNev() const;   // 331: the partner's account manager beside its name
    bool AjanlatAtadasUzenet() const;        // 366, 6003, 6023, 6011: the account manager hears of a hand-over
    bool AjanlatFontAdatKuldes() const;      // 998, 5090, 114, 10114: "Megrendelő:" offers the font data mail
    bool AjanlatMasolasKategoria() const;    // 325: a copy takes a category and its margins
    bool OsszesitoM2Sor() const;             // 325, 485, 450, 6067, 369 (5055), 379 (5056): the "m2:" row
    bool DarabEgysegDb() const;              // 439: pieces read "db" instead of "pld"

    // Roll-fed part editor.
    bool TekercsesUjTagNegySzin() const;                // 431, 5060: a new roll-fed part prints 4 + 4 colours
    bool TekercsesMontirvazlatEllenorzesNelkul() const; // 431, 5060: OK skips the imposition template comparison
    bool TekercsesPapirArFtKg() const;                  // 1, 111, 1111, 427, 10427: the paper price reads "Ft/kg"

    // The offer letter's HTML.
    bool LevelSpacerNelkul() const;        // 133, family 1: no spacer rows between the letter's rows
    bool LevelArajanlatFejlecLablec() const;  // 102: the "Árajánlat" heading, named title rows, its own footer
    bool LevelTargyKeltSor() const;        // 366, 6003, 6023: subject and place-date line for the registry number
    bool LevelIktatoszamNelkul() const;    // 389, family 1: no registry number
    bool LevelTagAnyagCimke() const;       // the 5088 group, 331: an unlabelled paper row reads "Anyag"

    // Automatic costing and network quote requests.
    bool AutokalkLevelenNev() const;       // 331: materials named by their letter name
    bool AutokalkOldalarLathato() const;   // 998: the cost per page in the part choice
    bool AutokalkDemo() const;             // 999: the "DEMO" quantities
    bool TvxConEgyszeruJelzes() const;     // 998: a possible simple-mode quote is announced
    // The job and quote list.
    bool LekerRendelesiSzamCikkszammal() const;  // 107: "Rendelési szám:" also searches the article number
    bool LekerRaktariSzam() const;               // 237: the order number is the "Raktári szám"
    bool LekerSzallitasElkeszul() const;         // 325: "Szállítás:" is captioned "Elkészül"
    bool LekerIktatoSzam() const;                // 364, 10364: the "Ikt.szám:" filter
    bool LekerKategoriaFedezet() const;          // 107: other, category margins and separate costs selected
    bool LekerLemezSzurok() const;               // 114, 10114: plate filters, no currency filter
    bool LekerSzinOszlopok() const;              // 427, 10427: merged colour and machine columns of quotes
    bool KalkTipusNyomasNelkul() const;          // 439: technology 46 is "Nyomás nélkül"
    bool KalkTipusLegparnas() const;             // 5099: technology 104 is "Légpárnás"

    // Quotes and their job bags.
    bool TaskaVerzioNyitva() const;        // 1, 111, 1111, 368: a job bag made from a version leaves it open

    // The job-bag editor.
    bool Csalad366() const;                // 366, 6003, 6023: graphic (VR) job bags
    bool Csalad372() const;                // 372, 3730: collector captions, GS1 labels
    bool TaskaArchivTipus() const;         // 998, 142: "Tárolás:"
    bool TaskaGS1Csomagcimke() const;      // 999, 372, 3730: "GS1 csomagcimke generálás"
    bool TaskaKtgSzla() const;             // 370: "KTGSZLA:"
    bool TaskaKotelezoSzinezes() const;    // 998, 102: required-looking fields in light yellow
    bool TaskaHACCP() const;               // 998, 7000, 995, 102, 375 (and the flexo edition): "HACCP"
    bool TaskaFSCGepindulasNelkul() const; // 5099: no FSC, graphics number, machine start or imprimatur
    bool TaskaSajatLezaras() const;        // 107: the customer's closing data
    bool TaskaMasCegJog() const;           // 397, 431, 5060: another company's job bag needs right 1853
    bool TaskaJogNelkul() const;           // 300: editing a job bag needs no right

    // The job-bag editor's actions.
    bool FolyamatInditasSzigoru() const;       // 331: the flow starts only with a billing address and the start permission
    bool TovabbKuldHataridoTiltva() const;     // 348: the forwarding dialog's deadline cannot be changed
    bool TovabbKuldHataridoJoggal() const;     // 300: the forwarding dialog's deadline only with right 2
    bool SAPElesRendszer() const;              // 364: the customer's SAP link talks to its production system
    bool SAPInterfesz() const;                 // 364, 10364: the customer's SAP link is on
    bool AnyagleFeluliratImprimalas() const;   // 431, 5060: the material date also sets the imprimatur (and cover) dates
    bool AnyagigenylesDatumEmlekezteto() const; // all but 1, 111, 1111, 431, 5060: a changed date recalls the material charges
    bool DiszpoMasolasMaNapra() const;         // 431, 5060: copied dispatch lines fall due today, not in three days
    bool TaskaLejartSzerzodesCsendes() const;  // 129: the partner panel does not report an expired contract
    bool TaskaKapcsolattartoJelzes() const;    // 331: the partner's account manager is told (panel, partner change)
    // The job-bag editor's installation extensions and closing postings.
    bool TaskaZUPFeladas() const;              // 325, 485: the outside job system's posting module
    bool TaskaWebesMegrendeles() const;        // 325, 485, 426: the web-order page
    bool TaskaWambrelAdatok() const;           // 142: the pharma customer's data subform
    bool TaskaBorvinta() const;                // 5074: the customer's plant, unloading point and document fields
    bool TaskaQELT() const;                    // 364: the requisition-service link
    bool FolyamatHataridoKorrekcio() const;    // 348: closing moves the flow's deadline to the delivery date
    bool TaskaAblakAzonositoFigyeles() const;  // 402: a changed window handle is told on close
    bool HeidiAutoFeladasNelkul() const;       // 998, 114, 10114: no automatic Heidelberg posting on close

    // The job-bag satellites.
    bool UtokalkNMSzamlak() const;      // 325, 485: ink row, invoices only as listed by the outside invoice table
    bool UtokalkEgyebAr() const;        // 107: the "Egyéb" row of other prices
    bool TaskaInfoLaptartomany() const; // family 1, 998: the info window prints a page range
    bool TaskaInfoAzonositoLap() const; // 114, 10114, 998: the job-bag identifier sheet in the info window
    bool TaskaInfoDiszpoJoggal() const; // 129: the info window's "Diszpo" needs right 1002

    // The offer letter editor.
    bool LevelEmailreNem() const;             // 368: "E-mailre" starts unticked
    bool LevelVerzioLeirassal() const;        // 368: the quote title as title, the version title as description
    bool LevelSzin22Tagkent() const;          // 373, 348: technology 22 parts show their own colours
    bool LevelOldalNelkul() const;            // 389: no sides text and no extra colours on the parts
    bool LevelArNelkulCsendes() const;        // 995: versions without a price are taken without a word
    bool LevelKalkulaltArKiajanlott() const;  // 995, 384: without an offered price the unit price is offered
    bool LevelHozottRejtett() const;          // 439, 425: the supplied material is never shown
    bool LevelTerjedelemRejtett() const;      // the 5088 group, 425: the extent is never shown
    bool LevelSulyNelkul() const;             // 374, 10374: no net weight taken from the version
    bool LevelTagArak() const;                // the packaging installations, 998: the "Tagok" part prices
    bool LevelArmatrixTeszt() const;          // 998, family 1: the price matrix test
    bool LevelSzotarKerdesNelkul() const;     // 379, 5056: a new word is not asked for by default

    // Invoice numbering and the invoicing settings.
    int SzamlaAlapCeg(bool VanJog1003) const;   // the active company after login: 300, 142: 2 (142 without right 1003: 3); 398: 3; 133 without right 1003: 2; else 1
    bool SzamlaElotagK() const;                 // 415: "K" before the number mark
    bool SzamlaElotagD() const;                 // 374, 10374: "D" before the number mark
    bool SzamlaBizonylatSorozat() const;        // 331: series and letter by document kind
    bool SzamlaKpDevizaSorozat() const;         // 998, 141: cash and foreign-currency series
    bool SzamlaDevizaEUSorozat() const;         // 5012, 15012: foreign-currency and foreign-partner series
    bool SzamlaBetuN() const;                   // 6057: the letter "N"
    bool SzamlaBetuECeg2() const;               // 5098: the letter "E" for company 2
    bool SzamlaszamKezzel() const;              // 237: the number is typed in the editor
    bool SzamlaszamEves() const;                // 371: year-based numbers
    bool SzamlaEURReszletes() const;            // 998, 5016, 141, 5012, 15012

    // Job-bag numbers and the new-job-bag dialog.
    bool TaskaszamHatJegyu() const;        // 237: six digits, optionally "-0".."-99" for a sub-bag
    bool TaskaszamBetuSzam() const;        // the 251 family: letters A-Z and digits only
    bool UjTaskaUjMunkaTipus() const;      // 431, 5060, 5090: a new job bag starts as "Új munka"
    bool UjTaskaSzamlaOpciokTiltva() const;  // family 1: no invoicing copy options

    // Families of several subsystems.
    bool Csalad424() const;   // 424, 10424
    bool Csoport415() const;  // 415 and the 374 family: a second article number and fee, the cost price
    bool Fejleszto() const;   // 998: the developers' own installation
    bool TesztTelepites() const;      // 999: the test installation
    bool TesztVagyFejleszto() const;  // 999, 998
    // A line's name starts with the job bag's graphics number (notes and invoices): 5088.
    bool TetelGrafikaszam() const;

    // Dispatch instructions, delivery notes, labels and pallets.
    bool SzallitoTanusitvanyTipus() const;     // 1 alone: a line's certificate text follows its type (PEFC or FSC)
    bool SzallitoEgysegar() const;             // 331: the unit price of the note's lines
    bool SzallitoRendszam() const;             // 237: the order number with the title on note lines and pallet labels
    bool SzallitoTaskaszamNevben() const;      // 102: the job-bag number before an item line's name
    bool SzallitoTekercsek() const;            // 998, 6022: the "rolls" button of the note editor
    bool SzallitoFizmod() const;               // 107, 369, 5055: the payment mode of the note
    bool SzallitoNullaRaklapKerdes() const;    // 325: a note without pallets is asked about
    bool SzallitoAllapotKerdesNelkul() const;  // 389: the job bags' state changes without a question
    bool SzallitoJobbMargoNelkul() const;      // 371: the printed note has no right margin
    bool SzallitoRendelesiEgyseg() const;      // 102: a line's quantity in order units
    bool SzallitoPeldanySzamNelkul() const;    // 370: the printed note names no copy
    bool SzallitoKiallitoCegadatbol() const;   // 5005: the issuer from the company table
    // The installation whose "Szallito.Kiallito.<n>." options give the
    // printed note's issuer: 300, 438, 325, 129 as themselves, the 431
    // family as 431; 0 elsewhere.
    int SzallitoKiallitoBeallitas() const;
    bool SzallitoSulyCikkbol() const;          // 102: a finished-goods line's weight from its item
    bool CMRSorSuly() const;                   // 415, 102, 374, 10374: the CMR's lines with their weight
    bool KiseroLapRendszam() const;            // 5012, 15012, 998: the product sheet with the order number
    bool DiszpoFuvarKotelezo() const;          // 331: an instruction needs its carrier
    bool DiszpoSzallitasPontosIdo() const;     // 348: an instruction falls due at the job's delivery time, not 8 hours later
    bool DiszpoListaLezaras() const;           // 431, 5060, 998: the dispatch list's closing button
    bool VisszaFuvartipus() const;             // 107, 999: the freight type of a returned note
    bool RaklapTekercsTablak() const;          // 390, 999, 986: the pallet label's roll tables
    bool RaklapFyrkCimke() const;              // 390, 986: the roll pallet label's own layout
    bool RaklapTagAdatok() const;              // 368: the part's type and waste on the pallet label
    bool RaklapAktualisKeszlet() const;        // 998, 390, 986: the current stock on the pallet label

    // Finished goods.
    // Orders priced per customer: the confirmation button and the custom
    // prices of orders, proformas and returns: the 424 and 5012 families,
    // 999, 998.
    bool KaruEgyediArak() const;
    bool KaruTetelEgyediAr() const;  // the 424 family, 999, 998: a new order line's own price
    // The cost price, production date and second fee of items and vouchers:
    // 415, the 374 and 5012 families, 999.
    bool KaruOnkoltsegAr() const;
    bool KaruCsomagValtozat() const;  // 415, the 374 family, 999: the package list's variant columns

    // Invoicing.
    bool SzamlaPartnerFizmod() const;         // 998, 5012, 15012: a new invoice takes the partner's payment mode
    bool SzamlaTetelKategoria() const;        // 107: item categories of invoice lines
    bool SzamlaTetelCikkszam() const;         // 5074: the article number of invoice lines
    bool SzamlaTetelSorszam() const;          // 331: the serial numbers of invoice lines
    bool ReszszamlaTipus() const;             // 237: invoice type 2 shows as a part invoice
    bool KonyveloiFeladasElellenorzes() const;  // 1, 111, 1111, 142: the accounting pre-check of a save
    bool SzamlaTetelTaskaszam() const;        // the 1 family, 107: a job-bag line's name starts with its number
    bool SaldoSoftFeladas() const;            // 986, 5012, 15012: the SaldoSoft posting
    bool SzamlaFixKontir() const;             // 5099: job-bag lines get the fixed ledger code 911300
    bool SzamlaTetelCsakCim() const;          // 5099: a job-bag line is named by its title alone
    bool SzamlaTetelRendszam() const;         // 375: a job-bag line's name carries the order number
    bool SzamlaTetelNevTorzsbol() const;      // 998, 5005: a job-bag line's name from the name register
    bool SzamlaNullaArTetelNelkul() const;    // 107, the 431 family: job-bag lines without a unit price are dropped
    bool SzamlaNyomkovetes() const;           // 998, 467, 111: the invoice print's trace
    bool SzamlaCimEgyszeru() const;           // 373: the title "Számla", IBAN and SWIFT always printed
    bool ESzamlaAusztriaiCeg() const;         // 325 alone: its fifth company is Austrian
    bool NAVTesztTelepites() const;           // 986: the authority's test system, reporting from 24 June 2018, always on
    bool NAVVerzio30Alap() const;             // the 1 and 427 families, 986: reporting starts at version 3.0
    bool EDIHasznalatban() const;             // 986, 142, 5099: the EDI invoice link
    bool PenztarBizonylatKod() const;         // 371: the cash voucher prints its own key
    bool PenztarKiallitoNelkul() const;       // 300: the cash voucher prints no issuer
    bool SzamlaListaTermekSzuro() const;      // 331: the outgoing invoice list's product filter
    bool SzamlaKozpont() const;               // 107, 129: the invoicing centre
    bool KimenoKontirAlap() const;            // 107, 373, 208, 999, 369, 5055: outgoing ledger codes on by default
    bool BejovoKtghelyAlap() const;           // 107, 999, 998, the 1 and 366 families: incoming cost centres on by default
    bool FscTipusMondat() const;              // 107: the invoice's FSC sentence names the certificate type
    bool FscMondat() const;                   // 142: the invoice's plain FSC sentence
    bool ProofKerdesZaraskor() const;         // 331, 998: closing the job-bag invoicing asks about open proofs
    bool TaskaSzamlaiMegjelenites() const;    // 331: the job bags' invoices shown from the job-bag invoicing
    bool SzamlaFizmodJoggal() const;          // 331: the payment mode of a job-bag invoice only with right 7
    bool VtszNevSzerint() const;              // 325: the tariff picker lists names first
    bool UjProforma() const;                  // 998, 237, the 431 family: a new proforma from the job-bag invoicing
    bool SzamlaKiemeltMezok() const;          // 998, 102: the fields that settle an invoice stand out
    bool KulcsSoftFeladas() const;            // 986, 5090, 425, the 431 family: the KulcsSoft posting
    bool MegaOraFeladas() const;              // 986: the MegaORA posting
    bool NTAXOpcioval() const;                // 999, 998, 996: the NTAX link follows its option
    bool NTAXAktiv() const;                   // 129, 142, 6013, 5099, 102, 986, the 366 and 369 families
    bool NTAXIranyDevBontas() const;          // 5099, 102, the 369 family: NTAX split by direction and currency
    bool VtszKontirRejtett() const;           // 5099: the tariff register shows no ledger code
    bool VtszJogcim() const;                  // the 1, 369, 379 and 427 families, 402: the tariff's legal title

    // The job bag.
    bool TaskaMunkaCimMemoban() const;        // 129: a job bag from a quote takes the work's title into its memo
    bool TaskaKereskedoFelhasznalo() const;   // 129: the new job bag's salesperson is its maker
    bool TaskaUserValtozasFigyeles() const;   // the 431 family, 998: a changed job-bag owner is told
    bool TaskaAnyagigenylesKerdes() const;    // 237: closing with an open material-request task is asked about
    bool TaskaKategoriaEllenorzes() const;    // 107, 331, 424, 10424: the job bag's category is checked on save
    // The stock buttons of the job bag's items: 998, 424, 10424, 990, 5016,
    // 96, 15012, 10102, 102 and the packaging installations.
    bool TaskaCikkKeszletGombok() const;
    bool TaskaCikkSorTagbol() const;          // 999, 369, 5055, 379, 5056, 990: an item line from a part
    bool KeszaruAutoKapcsolasNelkul() const;  // 1111: made items are never linked automatically

private:
    int FKod;
    TTechnologiak FKapcsolok;
};
