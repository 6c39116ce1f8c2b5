#include "nyomdaprofil.h"

#include "tervixcommontools.h"

TTechnologiak Technologiak {};

TNyomdaProfil::TNyomdaProfil(int Kod, const TTechnologiak& Kapcsolok)
    : FKod(Kod), FKapcsolok(Kapcsolok)
{
}

TNyomdaProfil TNyomdaProfil::Aktualis()
{
    return TNyomdaProfil(TervixCommonTools::Nyomda.kod, Technologiak);
}

bool TNyomdaProfil::KodIn(std::initializer_list<int> Kodok) const
{
    for (int k : Kodok)
        if (k == FKod)
            return true;
    return false;
}

bool TNyomdaProfil::Technologia(int N) const
{
    return N >= 0 && N < TechnologiaKapcsolokSzama && FKapcsolok[static_cast<std::size_t>(N)];
}

bool TNyomdaProfil::Csalad1() const { return KodIn({1, 111, 1111}); }
bool TNyomdaProfil::Csalad488() const { return KodIn({488, 489, 10488}); }
bool TNyomdaProfil::Csoport5088() const { return KodIn({5088, 6048, -998, 7000, 439, 995, 5048}); }
bool TNyomdaProfil::Csalad251() const { return KodIn({251, 10251, 10252}); }
bool TNyomdaProfil::Csalad325485() const { return KodIn({325, 485, 369, 5055, 379, 5056}); }
bool TNyomdaProfil::Csomagolo() const { return KodIn({5099, 6078}); }
bool TNyomdaProfil::Csalad325() const { return KodIn({325, 485}); }
bool TNyomdaProfil::Csalad364() const { return KodIn({364, 10364}); }
bool TNyomdaProfil::Csalad374() const { return KodIn({374, 10374}); }
bool TNyomdaProfil::Csalad379() const { return KodIn({379, 5056}); }
bool TNyomdaProfil::Csalad5012() const { return KodIn({5012, 15012}); }

bool TNyomdaProfil::BoritoPldEllenorzes() const { return KodIn({431, 5060}); }
bool TNyomdaProfil::JobSpecifikacio() const { return KodIn({238, 240}); }
bool TNyomdaProfil::IvesAlnyomat() const { return KodIn({425}); }
bool TNyomdaProfil::GepListaNevSzerint() const { return KodIn({389}); }
bool TNyomdaProfil::IvesModositoFestek() const { return KodIn({370}); }
bool TNyomdaProfil::IvesModositoNyomas() const { return KodIn({402}); }
bool TNyomdaProfil::IvesModositoHozalek() const { return KodIn({372, 3730}); }
bool TNyomdaProfil::IvesLakkKulon() const { return KodIn({372, 3730, 6072}); }
bool TNyomdaProfil::IvesCtpAlvLemez() const { return KodIn({364, 10364}); }
bool TNyomdaProfil::IvesCtpKategoria() const { return KodIn({237}); }
bool TNyomdaProfil::IvesAtforditas() const { return KodIn({237, 373}); }
bool TNyomdaProfil::IvesArTipus() const { return KodIn({450, 6042}); }
bool TNyomdaProfil::IvesSzitaKtg() const { return Csalad251() || KodIn({5086}); }
bool TNyomdaProfil::SzitaDobozFestek() const { return KodIn({6063}); }
bool TNyomdaProfil::IvesSzamolGomb() const { return KodIn({998, 425}); }
bool TNyomdaProfil::ForgatasSwGeptol() const { return KodIn({129, 133, 368, 389, 114, 10114}); }
bool TNyomdaProfil::UjTagSwGeptol() const { return KodIn({129, 368, 389, 114, 10114}); }
bool TNyomdaProfil::FixPldTagFigyelmeztetes() const { return KodIn({373, 998}); }
bool TNyomdaProfil::IvesDigitalisUtan() const { return KodIn({300}); }
bool TNyomdaProfil::KivagokesMeret() const { return KodIn({431, 5060}); }
bool TNyomdaProfil::KotesformaSorszamozas() const { return KodIn({238, 240}); }
bool TNyomdaProfil::HeidelbergGepadatok() const { return KodIn({107}); }
bool TNyomdaProfil::HeidiElokeszitesiUtasitas() const { return Csalad251() || Csalad1(); }
bool TNyomdaProfil::HeidiExElokeszitesiUtasitas() const { return HeidiElokeszitesiUtasitas() || KodIn({999, 998}); }
bool TNyomdaProfil::LDBLeporello() const { return KodIn({449}); }
bool TNyomdaProfil::MunkaKtgListaRejtett() const { return Csalad488() || Csoport5088(); }
bool TNyomdaProfil::MunkalapIvOszlop() const { return KodIn({238, 240}); }
bool TNyomdaProfil::OntesTechnologia() const { return KodIn({439}); }
bool TNyomdaProfil::ScreenTechnologia() const { return KodIn({141, 449}); }
bool TNyomdaProfil::WebshopKulsoPartnerKod() const { return KodIn({6069}); }
bool TNyomdaProfil::Nyomda237() const { return KodIn({237}); }
bool TNyomdaProfil::Csalad427() const { return KodIn({427, 10427}); }
bool TNyomdaProfil::Csalad114() const { return KodIn({114, 10114}); }
bool TNyomdaProfil::Csalad238() const { return KodIn({238, 240}); }
bool TNyomdaProfil::Csalad369() const { return KodIn({369, 5055}); }
bool TNyomdaProfil::Csalad431() const { return KodIn({431, 5060}); }
// The same installations as the 325/485 family, under the name the part check uses.
bool TNyomdaProfil::EgyoldalasOldalszam() const { return Csalad325485(); }
bool TNyomdaProfil::EuroArOtTizedes() const { return KodIn({373}); }
bool TNyomdaProfil::TagTermekMeretEllenorzes() const { return KodIn({239}); }
bool TNyomdaProfil::TekercsPapirCsoportNevvel() const { return KodIn({431, 5060}); }
bool TNyomdaProfil::FlxAnyagForintban() const { return KodIn({107}); }
bool TNyomdaProfil::FlxKategoriaKeresoMindig() const { return KodIn({429}); }

bool TNyomdaProfil::JDEPapirtorzs() const { return KodIn({238, 240}); }
bool TNyomdaProfil::EuroAnyagar() const { return KodIn({325, 485}); }
bool TNyomdaProfil::PapirArEgyseg() const { return KodIn({450, 6042}) || Csomagolo(); }
bool TNyomdaProfil::PapirModositok() const { return KodIn({372, 3730}); }
bool TNyomdaProfil::PapirCikkszam() const { return KodIn({238, 240}) || Csalad488(); }
bool TNyomdaProfil::KorulvagasNegytol() const { return KodIn({368}); }
bool TNyomdaProfil::GepNelkulTeljesValaszto() const { return KodIn({6042}); }
bool TNyomdaProfil::PapirAnyagtipus() const { return KodIn({325}); }
bool TNyomdaProfil::NAVCikktorzs() const { return KodIn({369, 5055}); }
bool TNyomdaProfil::GepSebessegOradij() const { return KodIn({372, 3730}); }
bool TNyomdaProfil::GepOraNormak() const { return KodIn({6072}); }
bool TNyomdaProfil::GepFestekar() const { return KodIn({352}); }
bool TNyomdaProfil::GepCegValaszto() const { return KodIn({325}); }
bool TNyomdaProfil::GepAlvallalkozoiLemez() const { return KodIn({364, 10364}); }
bool TNyomdaProfil::GepMinimumFtForma() const { return KodIn({368}); }
bool TNyomdaProfil::SavosLemezar() const { return KodIn({114, 10114}); }
bool TNyomdaProfil::GepFolyamat() const { return KodIn({5074}); }
bool TNyomdaProfil::GepCikkszam() const { return Csalad488() || KodIn({7000}); }
bool TNyomdaProfil::GepArImport() const { return KodIn({998, 6022}); }
bool TNyomdaProfil::PrepressFestekRacs() const { return KodIn({431, 5060}); }
bool TNyomdaProfil::CimRendelesImport() const { return KodIn({5074, 998}); }
bool TNyomdaProfil::PartnerMeretSzuro() const { return KodIn({331, 999}); }

bool TNyomdaProfil::KalkKategoria() const { return KodIn({325, 485}); }
bool TNyomdaProfil::KalkArfolyam() const
{
    return KodIn({390, 370, 485, 375, 142, 325, 439, 429, 372, 3730, 114, 10114}) || Csalad427() || Csalad251()
           || Csalad431() || Csomagolo();
}
bool TNyomdaProfil::KalkJutalek() const { return KodIn({396}); }
bool TNyomdaProfil::KalkLapNorma() const { return Csalad427() || Csalad431() || KodIn({999}); }
bool TNyomdaProfil::KalkLapKalkulaltAr() const { return KodIn({107, 369, 5055, 379, 5056}); }
bool TNyomdaProfil::KalkLapKiosszes() const { return KodIn({998, 5090}); }
bool TNyomdaProfil::KalkLapCsoportCegek() const { return KodIn({325}); }

bool TNyomdaProfil::PartnerKodLathato() const { return Csalad1() || KodIn({998}); }
bool TNyomdaProfil::DodezKod() const { return KodIn({364}); }
bool TNyomdaProfil::PartnerBorvinta() const { return KodIn({5074}); }
bool TNyomdaProfil::IfsKod() const { return KodIn({237}); }
bool TNyomdaProfil::KulsoKonyvKod() const { return KodIn({102, 5074, 6069, 986, 5012}) || Csalad488(); }
bool TNyomdaProfil::PartnerAzonositok() const { return KodIn({238, 240}); }
bool TNyomdaProfil::JutalekMezo396() const { return KodIn({396}); }
bool TNyomdaProfil::PartnerFeladas427() const { return KodIn({427}); }
bool TNyomdaProfil::PartnerBelyegzo() const { return KodIn({107}); }
bool TNyomdaProfil::NMFunkciok() const { return KodIn({325}); }
bool TNyomdaProfil::PartnerTeljessegLista() const { return KodIn({325}); }
bool TNyomdaProfil::PartnerBankNev() const { return KodIn({379, 5056}); }
bool TNyomdaProfil::NavisionPartner() const { return KodIn({369, 5055}); }
bool TNyomdaProfil::PartnerTovabbiAdatok() const { return KodIn({999}); }
bool TNyomdaProfil::PartnerVevokod() const { return KodIn({372}); }
bool TNyomdaProfil::PartnerFizmodJog() const { return KodIn({331}); }
bool TNyomdaProfil::TvxConnectEngedely() const { return KodIn({5016}); }
bool TNyomdaProfil::TablaNyomasKategoria() const
{
    return KodIn({325, 485, 369, 5055, 379, 5056, 5077, 6002, 5099, 6078});
}
bool TNyomdaProfil::PlotterEgyOldal() const { return KodIn({369, 5055, 379, 5056}); }
bool TNyomdaProfil::PlotterKetKiloves() const { return KodIn({331}); }
bool TNyomdaProfil::FlexoKifuto() const { return KodIn({5048}); }
bool TNyomdaProfil::FlexoFeherFestek() const { return KodIn({998, 5048}); }
bool TNyomdaProfil::FlexoLaminalasNelkul() const { return KodIn({107}); }
bool TNyomdaProfil::FlexoHengerMinimumGap() const { return KodIn({998, 5088}); }
bool TNyomdaProfil::FlexoSzerszamMeretCsere() const { return KodIn({5088}); }
bool TNyomdaProfil::FlexoHibridSzinek() const { return KodIn({5088}); }
bool TNyomdaProfil::FlexoDigitFestek() const { return KodIn({107}); }
bool TNyomdaProfil::FlexoKivitel() const { return KodIn({375}); }
bool TNyomdaProfil::FlexoVerzioCimMennyisegbol() const { return KodIn({995}); }
bool TNyomdaProfil::TekercsPapirCsomagolassal() const { return KodIn({370}); }
bool TNyomdaProfil::TekercsPapirArForintban() const { return KodIn({390}); }
bool TNyomdaProfil::FlexoOfszetLemez() const { return KodIn({5088}); }
bool TNyomdaProfil::TekercsAnyagArM2() const { return !KodIn({379, 5056, 325, 485}); }
bool TNyomdaProfil::TekercsAnyagArKg() const { return KodIn({6039}); }
bool TNyomdaProfil::PlotterAnyagDigitalis() const { return KodIn({369, 5055}); }
bool TNyomdaProfil::TekercsKeszletCikkValtoval() const { return KodIn({369, 5055}); }
bool TNyomdaProfil::TablaBed() const { return KodIn({325}); }
bool TNyomdaProfil::DigitFeher() const { return KodIn({450}); }
bool TNyomdaProfil::DigitLakk() const { return KodIn({998, 6065}); }
bool TNyomdaProfil::PlotterSzinek() const { return KodIn({373}); }
bool TNyomdaProfil::FestekBeforgatva() const { return KodIn({5086}); }
bool TNyomdaProfil::PlotterTekercsAnyag() const { return KodIn({369, 5055, 379, 5056}); }
bool TNyomdaProfil::PlotterUjIvmeret() const { return KodIn({325, 485}); }
bool TNyomdaProfil::OldalParossagNelkul() const { return KodIn({325, 485, 369, 5055}); }
bool TNyomdaProfil::ScreenOldalParossagNelkul() const { return KodIn({325, 369, 5055}); }
bool TNyomdaProfil::SzitaArTipus() const { return KodIn({450}); }
bool TNyomdaProfil::TekercsesUjTagNegySzin() const { return Csalad431(); }
bool TNyomdaProfil::TekercsesMontirvazlatEllenorzesNelkul() const { return Csalad431(); }
bool TNyomdaProfil::TekercsesPapirArFtKg() const { return Csalad1() || Csalad427(); }
bool TNyomdaProfil::AutokalkLevelenNev() const { return KodIn({331}); }
bool TNyomdaProfil::AutokalkOldalarLathato() const { return KodIn({998}); }
bool TNyomdaProfil::AutokalkDemo() const { return KodIn({999}); }
bool TNyomdaProfil::TvxConEgyszeruJelzes() const { return KodIn({998}); }
bool TNyomdaProfil::LekerRendelesiSzamCikkszammal() const { return KodIn({107}); }
bool TNyomdaProfil::LekerRaktariSzam() const { return KodIn({237}); }
bool TNyomdaProfil::LekerSzallitasElkeszul() const { return KodIn({325}); }
bool TNyomdaProfil::LekerIktatoSzam() const { return KodIn({364, 10364}); }
bool TNyomdaProfil::LekerKategoriaFedezet() const { return KodIn({107}); }
bool TNyomdaProfil::LekerLemezSzurok() const { return Csalad114(); }
bool TNyomdaProfil::LekerSzinOszlopok() const { return Csalad427(); }
bool TNyomdaProfil::KalkTipusNyomasNelkul() const { return KodIn({439}); }
bool TNyomdaProfil::KalkTipusLegparnas() const { return KodIn({5099}); }

bool TNyomdaProfil::AjanlatKategoriaValasztas() const { return KodIn({107}) || Csalad369() || KodIn({379, 5056}); }
bool TNyomdaProfil::AjanlatKalkVarazslo() const { return KodIn({999}); }
bool TNyomdaProfil::AjanlatTermekSuly() const { return KodIn({998, 133}); }
bool TNyomdaProfil::AjanlatTabStopok() const { return KodIn({133}); }
bool TNyomdaProfil::AjanlatMasCegJog() const { return KodIn({397}) || Csalad431(); }
bool TNyomdaProfil::AjanlatArErvenyesseg() const { return KodIn({5099}); }
bool TNyomdaProfil::AjanlatKategoriaKotelezo() const { return KodIn({331}); }
bool TNyomdaProfil::AjanlatKapcsolattartoNev() const { return KodIn({331}); }
bool TNyomdaProfil::AjanlatAtadasUzenet() const { return KodIn({366, 6003, 6023, 6011}); }
bool TNyomdaProfil::AjanlatFontAdatKuldes() const { return KodIn({998, 5090}) || Csalad114(); }
bool TNyomdaProfil::AjanlatMasolasKategoria() const { return KodIn({325}); }
bool TNyomdaProfil::OsszesitoM2Sor() const { return KodIn({325, 485, 450, 6067}) || Csalad369() || KodIn({379, 5056}); }
bool TNyomdaProfil::DarabEgysegDb() const { return KodIn({439}); }
bool TNyomdaProfil::LevelSpacerNelkul() const { return KodIn({133}) || Csalad1(); }
bool TNyomdaProfil::LevelArajanlatFejlecLablec() const { return KodIn({102}); }
bool TNyomdaProfil::LevelTargyKeltSor() const { return KodIn({366, 6003, 6023}); }
bool TNyomdaProfil::LevelIktatoszamNelkul() const { return KodIn({389}) || Csalad1(); }
bool TNyomdaProfil::LevelTagAnyagCimke() const { return Csoport5088() || KodIn({331}); }
bool TNyomdaProfil::TaskaVerzioNyitva() const { return Csalad1() || KodIn({368}); }
bool TNyomdaProfil::Csalad366() const { return KodIn({366, 6003, 6023}); }
bool TNyomdaProfil::Csalad372() const { return KodIn({372, 3730}); }
bool TNyomdaProfil::TaskaArchivTipus() const { return KodIn({998, 142}); }
bool TNyomdaProfil::TaskaGS1Csomagcimke() const { return KodIn({999}) || Csalad372(); }
bool TNyomdaProfil::TaskaKtgSzla() const { return KodIn({370}); }
bool TNyomdaProfil::TaskaKotelezoSzinezes() const { return KodIn({998, 102}); }
bool TNyomdaProfil::TaskaHACCP() const { return KodIn({998, 7000, 995, 102, 375}); }
bool TNyomdaProfil::TaskaFSCGepindulasNelkul() const { return KodIn({5099}); }
bool TNyomdaProfil::TaskaSajatLezaras() const { return KodIn({107}); }
bool TNyomdaProfil::TaskaMasCegJog() const { return KodIn({397}) || Csalad431(); }
bool TNyomdaProfil::TaskaJogNelkul() const { return KodIn({300}); }
bool TNyomdaProfil::FolyamatInditasSzigoru() const { return KodIn({331}); }
bool TNyomdaProfil::TovabbKuldHataridoTiltva() const { return KodIn({348}); }
bool TNyomdaProfil::TovabbKuldHataridoJoggal() const { return KodIn({300}); }
bool TNyomdaProfil::SAPElesRendszer() const { return KodIn({364}); }
bool TNyomdaProfil::SAPInterfesz() const { return KodIn({364, 10364}); }
bool TNyomdaProfil::AnyagleFeluliratImprimalas() const { return Csalad431(); }
bool TNyomdaProfil::AnyagigenylesDatumEmlekezteto() const { return !Csalad1() && !Csalad431(); }
bool TNyomdaProfil::DiszpoMasolasMaNapra() const { return Csalad431(); }
bool TNyomdaProfil::TaskaLejartSzerzodesCsendes() const { return KodIn({129}); }
bool TNyomdaProfil::TaskaKapcsolattartoJelzes() const { return KodIn({331}); }
bool TNyomdaProfil::TaskaZUPFeladas() const { return KodIn({325, 485}); }
bool TNyomdaProfil::TaskaWebesMegrendeles() const { return KodIn({325, 485, 426}); }
bool TNyomdaProfil::TaskaWambrelAdatok() const { return KodIn({142}); }
bool TNyomdaProfil::TaskaBorvinta() const { return KodIn({5074}); }
bool TNyomdaProfil::TaskaQELT() const { return KodIn({364}); }
bool TNyomdaProfil::FolyamatHataridoKorrekcio() const { return KodIn({348}); }
bool TNyomdaProfil::TaskaAblakAzonositoFigyeles() const { return KodIn({402}); }
bool TNyomdaProfil::HeidiAutoFeladasNelkul() const { return KodIn({998}) || Csalad114(); }
bool TNyomdaProfil::UtokalkNMSzamlak() const { return KodIn({325, 485}); }
bool TNyomdaProfil::UtokalkEgyebAr() const { return KodIn({107}); }
bool TNyomdaProfil::TaskaInfoLaptartomany() const { return Csalad1() || KodIn({998}); }
bool TNyomdaProfil::TaskaInfoAzonositoLap() const { return Csalad114() || KodIn({998}); }
bool TNyomdaProfil::TaskaInfoDiszpoJoggal() const { return KodIn({129}); }

bool TNyomdaProfil::LevelEmailreNem() const { return KodIn({368}); }
bool TNyomdaProfil::LevelVerzioLeirassal() const { return KodIn({368}); }
bool TNyomdaProfil::LevelSzin22Tagkent() const { return KodIn({373, 348}); }
bool TNyomdaProfil::LevelOldalNelkul() const { return KodIn({389}); }
bool TNyomdaProfil::LevelArNelkulCsendes() const { return KodIn({995}); }
bool TNyomdaProfil::LevelKalkulaltArKiajanlott() const { return KodIn({995, 384}); }
bool TNyomdaProfil::LevelHozottRejtett() const { return KodIn({439, 425}); }
bool TNyomdaProfil::LevelTerjedelemRejtett() const { return Csoport5088() || KodIn({425}); }
bool TNyomdaProfil::LevelSulyNelkul() const { return KodIn({374, 10374}); }
bool TNyomdaProfil::LevelTagArak() const { return Csomagolo() || KodIn({998}); }
bool TNyomdaProfil::LevelArmatrixTeszt() const { return Csalad1() || KodIn({998}); }
bool TNyomdaProfil::LevelSzotarKerdesNelkul() const { return KodIn({379, 5056}); }

int TNyomdaProfil::SzamlaAlapCeg(bool VanJog1003) const
{
    int ceg = KodIn({300, 142}) ? 2 : 1;
    if (FKod == 398)
        ceg = 3;
    if (FKod == 142 && !VanJog1003)
        ceg = 3;
    if (FKod == 133 && !VanJog1003)
        ceg = 2;
    return ceg;
}

bool TNyomdaProfil::SzamlaElotagK() const { return FKod == 415; }
bool TNyomdaProfil::SzamlaElotagD() const { return KodIn({374, 10374}); }
bool TNyomdaProfil::SzamlaBizonylatSorozat() const { return FKod == 331; }
bool TNyomdaProfil::SzamlaKpDevizaSorozat() const { return KodIn({998, 141}); }
bool TNyomdaProfil::SzamlaDevizaEUSorozat() const { return KodIn({5012, 15012}); }
bool TNyomdaProfil::SzamlaBetuN() const { return FKod == 6057; }
bool TNyomdaProfil::SzamlaBetuECeg2() const { return FKod == 5098; }
bool TNyomdaProfil::SzamlaszamKezzel() const { return FKod == 237; }
bool TNyomdaProfil::SzamlaszamEves() const { return FKod == 371; }
bool TNyomdaProfil::SzamlaEURReszletes() const { return KodIn({998, 5016, 141, 5012, 15012}); }

bool TNyomdaProfil::TaskaszamHatJegyu() const { return Nyomda237(); }
bool TNyomdaProfil::TaskaszamBetuSzam() const { return Csalad251(); }
bool TNyomdaProfil::UjTaskaUjMunkaTipus() const { return KodIn({431, 5060, 5090}); }
bool TNyomdaProfil::UjTaskaSzamlaOpciokTiltva() const { return Csalad1(); }

bool TNyomdaProfil::Csalad424() const { return KodIn({424, 10424}); }
bool TNyomdaProfil::Csoport415() const { return KodIn({415}) || Csalad374(); }
bool TNyomdaProfil::Fejleszto() const { return FKod == 998; }
bool TNyomdaProfil::TesztTelepites() const { return FKod == 999; }
bool TNyomdaProfil::TesztVagyFejleszto() const { return KodIn({999, 998}); }
bool TNyomdaProfil::TetelGrafikaszam() const { return FKod == 5088; }

bool TNyomdaProfil::SzallitoTanusitvanyTipus() const { return FKod == 1; }
bool TNyomdaProfil::SzallitoEgysegar() const { return FKod == 331; }
bool TNyomdaProfil::SzallitoRendszam() const { return FKod == 237; }
bool TNyomdaProfil::SzallitoTaskaszamNevben() const { return FKod == 102; }
bool TNyomdaProfil::SzallitoTekercsek() const { return KodIn({998, 6022}); }
bool TNyomdaProfil::SzallitoFizmod() const { return FKod == 107 || Csalad369(); }
bool TNyomdaProfil::SzallitoNullaRaklapKerdes() const { return FKod == 325; }
bool TNyomdaProfil::SzallitoAllapotKerdesNelkul() const { return FKod == 389; }
bool TNyomdaProfil::SzallitoJobbMargoNelkul() const { return FKod == 371; }
bool TNyomdaProfil::SzallitoRendelesiEgyseg() const { return FKod == 102; }
bool TNyomdaProfil::SzallitoPeldanySzamNelkul() const { return FKod == 370; }
bool TNyomdaProfil::SzallitoKiallitoCegadatbol() const { return FKod == 5005; }

int TNyomdaProfil::SzallitoKiallitoBeallitas() const
{
    if (Csalad431())
        return 431;
    return KodIn({300, 438, 325, 129}) ? FKod : 0;
}

bool TNyomdaProfil::SzallitoSulyCikkbol() const { return FKod == 102; }
bool TNyomdaProfil::CMRSorSuly() const { return KodIn({415, 102}) || Csalad374(); }
bool TNyomdaProfil::KiseroLapRendszam() const { return Csalad5012() || Fejleszto(); }
bool TNyomdaProfil::DiszpoFuvarKotelezo() const { return FKod == 331; }
bool TNyomdaProfil::DiszpoSzallitasPontosIdo() const { return FKod == 348; }
bool TNyomdaProfil::DiszpoListaLezaras() const { return Csalad431() || Fejleszto(); }
bool TNyomdaProfil::VisszaFuvartipus() const { return KodIn({107, 999}); }
bool TNyomdaProfil::RaklapTekercsTablak() const { return KodIn({390, 999, 986}); }
bool TNyomdaProfil::RaklapFyrkCimke() const { return KodIn({390, 986}); }
bool TNyomdaProfil::RaklapTagAdatok() const { return FKod == 368; }
bool TNyomdaProfil::RaklapAktualisKeszlet() const { return KodIn({998, 390, 986}); }

bool TNyomdaProfil::KaruEgyediArak() const { return Csalad424() || Csalad5012() || TesztVagyFejleszto(); }
bool TNyomdaProfil::KaruTetelEgyediAr() const { return Csalad424() || TesztVagyFejleszto(); }
bool TNyomdaProfil::KaruOnkoltsegAr() const { return Csoport415() || Csalad5012() || TesztTelepites(); }
bool TNyomdaProfil::KaruCsomagValtozat() const { return Csoport415() || TesztTelepites(); }

bool TNyomdaProfil::SzamlaPartnerFizmod() const { return Fejleszto() || Csalad5012(); }
bool TNyomdaProfil::SzamlaTetelKategoria() const { return FKod == 107; }
bool TNyomdaProfil::SzamlaTetelCikkszam() const { return FKod == 5074; }
bool TNyomdaProfil::SzamlaTetelSorszam() const { return FKod == 331; }
bool TNyomdaProfil::ReszszamlaTipus() const { return FKod == 237; }
bool TNyomdaProfil::KonyveloiFeladasElellenorzes() const { return Csalad1() || FKod == 142; }
bool TNyomdaProfil::SzamlaTetelTaskaszam() const { return Csalad1() || FKod == 107; }
bool TNyomdaProfil::SaldoSoftFeladas() const { return FKod == 986 || Csalad5012(); }
bool TNyomdaProfil::SzamlaFixKontir() const { return FKod == 5099; }
bool TNyomdaProfil::SzamlaTetelCsakCim() const { return FKod == 5099; }
bool TNyomdaProfil::SzamlaTetelRendszam() const { return FKod == 375; }
bool TNyomdaProfil::SzamlaTetelNevTorzsbol() const { return KodIn({998, 5005}); }
bool TNyomdaProfil::SzamlaNullaArTetelNelkul() const { return FKod == 107 || Csalad431(); }
bool TNyomdaProfil::SzamlaNyomkovetes() const { return KodIn({998, 467, 111}); }
bool TNyomdaProfil::SzamlaCimEgyszeru() const { return FKod == 373; }
bool TNyomdaProfil::ESzamlaAusztriaiCeg() const { return FKod == 325; }
bool TNyomdaProfil::NAVTesztTelepites() const { return FKod == 986; }
bool TNyomdaProfil::NAVVerzio30Alap() const { return Csalad1() || Csalad427() || FKod == 986; }
bool TNyomdaProfil::EDIHasznalatban() const { return KodIn({986, 142, 5099}); }
bool TNyomdaProfil::PenztarBizonylatKod() const { return FKod == 371; }
bool TNyomdaProfil::PenztarKiallitoNelkul() const { return FKod == 300; }
bool TNyomdaProfil::SzamlaListaTermekSzuro() const { return FKod == 331; }
bool TNyomdaProfil::SzamlaKozpont() const { return KodIn({107, 129}); }
bool TNyomdaProfil::KimenoKontirAlap() const { return KodIn({107, 373, 208, 999}) || Csalad369(); }
bool TNyomdaProfil::BejovoKtghelyAlap() const { return KodIn({107, 999, 998}) || Csalad1() || Csalad366(); }
bool TNyomdaProfil::FscTipusMondat() const { return FKod == 107; }
bool TNyomdaProfil::FscMondat() const { return FKod == 142; }
bool TNyomdaProfil::ProofKerdesZaraskor() const { return KodIn({331, 998}); }
bool TNyomdaProfil::TaskaSzamlaiMegjelenites() const { return FKod == 331; }
bool TNyomdaProfil::SzamlaFizmodJoggal() const { return FKod == 331; }
bool TNyomdaProfil::VtszNevSzerint() const { return FKod == 325; }
bool TNyomdaProfil::UjProforma() const { return KodIn({998, 237}) || Csalad431(); }
bool TNyomdaProfil::SzamlaKiemeltMezok() const { return KodIn({998, 102}); }
bool TNyomdaProfil::KulcsSoftFeladas() const { return KodIn({986, 5090, 425}) || Csalad431(); }
bool TNyomdaProfil::MegaOraFeladas() const { return FKod == 986; }
bool TNyomdaProfil::NTAXOpcioval() const { return KodIn({999, 998, 996}); }
bool TNyomdaProfil::NTAXAktiv() const { return KodIn({129, 142, 6013, 5099, 102, 986}) || Csalad366() || Csalad369(); }
bool TNyomdaProfil::NTAXIranyDevBontas() const { return KodIn({5099, 102}) || Csalad369(); }
bool TNyomdaProfil::VtszKontirRejtett() const { return FKod == 5099; }
bool TNyomdaProfil::VtszJogcim() const { return Csalad1() || Csalad369() || Csalad379() || Csalad427() || FKod == 402; }

bool TNyomdaProfil::TaskaMunkaCimMemoban() const { return FKod == 129; }
bool TNyomdaProfil::TaskaKereskedoFelhasznalo() const { return FKod == 129; }
bool TNyomdaProfil::TaskaUserValtozasFigyeles() const { return Csalad431() || Fejleszto(); }
bool TNyomdaProfil::TaskaAnyagigenylesKerdes() const { return FKod == 237; }
bool TNyomdaProfil::TaskaKategoriaEllenorzes() const { return KodIn({107, 331}) || Csalad424(); }
bool TNyomdaProfil::TaskaCikkKeszletGombok() const
{
    return KodIn({998, 424, 10424, 990, 5016, 96, 15012, 10102, 102}) || Csomagolo();
}
bool TNyomdaProfil::TaskaCikkSorTagbol() const { return KodIn({999, 990}) || Csalad369() || Csalad379(); }
bool TNyomdaProfil::KeszaruAutoKapcsolasNelkul() const { return FKod == 1111; }
