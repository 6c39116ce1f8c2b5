#include "stock/engine/tervixcsomagoperator.h"
#include "platform/core/exceptions.h"
namespace {
[[noreturn]] void NincsKesz() { throw Exception(QStringLiteral("A csomag operátor még nincs kész")); }
}
TTervixCsomagOperator::TTervixCsomagOperator(QObject* AOwner) : QObject(AOwner) {}
TTervixCsomagOperator::~TTervixCsomagOperator() = default;
void TTervixCsomagOperator::SetCsomagKod(int /*aKod*/)  { NincsKesz(); }
TPgConnection* TTervixCsomagOperator::Kapcsolat() const { NincsKesz(); }
void TTervixCsomagOperator::Lezaras()  { NincsKesz(); }
void TTervixCsomagOperator::Megnyitas_Szerkesztesre(TDataSet*& /*vDS*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Modositas()  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Mentes(TTervixCikkCsomagData* /*aCsomagDS*/, bool /*aUj*/, int /*aNaploTipus*/, int /*aBizonylat_Tetel_ID*/, int& /*oCsomagKod*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Letrehozas(const QString& /*aCsomagAzo*/, int /*aNaploTipus*/, bool /*aBizDummy*/, int /*aBizonylat_Tetel_ID*/, int /*aCikk_Kod*/, double /*aEredeti_Mennyiseg*/, const QVariant& /*aEgysegAr*/, bool /*aBontva*/, const QVariant& /*aLetrehozas_Datuma*/, const QString& /*aCSK_Kod*/, const QVariant& /*aRendal_PKOD*/, const QString& /*aSzallitoSzam*/, int /*aSzulo_Csomag_Kod*/, const QString& /*aKulso_Azo*/, int& /*oUjKod*/, const QString& /*aMegj*/, TDateTime /*aLejarat_Datuma*/, const QString& /*aImport_Info*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Megbontas(const QList<double>& /*aUjMennyisegek*/, QList<int>& /*oUjKodok*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Felhasznalas(double /*aFelhasznalt_Mennyiseg*/, bool /*aBizDummy*/, int /*aBizonylat_Tetel_ID*/, bool /*aFoglalast_Is_Vegye_Figyelembe*/, bool /*aGyartaskozi_Kivezetes*/, bool& /*oZerusra_Csokkent*/, bool /*aNe_Legyen_Allapot_VisszaAllitas_Zerusnal*/, bool /*aKulso_Azonosito_Archivalasa_Zerusnal*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Visszavetelezes(double /*aNovekmeny*/, bool /*aBizDummy*/, int /*aBizonylat_Tetel_ID*/, bool /*aBontas*/, bool /*aKonszignacio_Vagy_Attarolas*/, double /*aKonszignacios_Vagy_Attarolasi_Ertek*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Mozgatas(int /*aUj_RaktarKod*/, const QString& /*aUj_HelyKod*/, bool /*aNeEngedjeAutomatikusRaktarba*/, bool /*aCsakAHelyKodotIrjaVissza*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Mozgatas_Selejt_Raktarba(int /*aUj_RaktarKod*/, const QString& /*aUj_HelyKod*/, const TTekercs_Reklamacios_Adatok& /*aReklamacios_Adatok*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Allapot_Allitas(int /*aUjAllapot*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Bontas_Allitas(bool /*aBontott*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_CSK_Kod_Allitas(const QString& /*aUj_CSK_Kod*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Leforgatas_Erre_A_Gepre(int /*aMGep_Kod*/, bool /*aAtforgatas_Mashonnan*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Felrakasa_A_Gepre(int /*aMGEP_Melyik_Ag*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Visszaforgatas()  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Torlese_A_Geprol()  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Selejtezes(bool /*aCsakHaNullaMennyiseg*/, const QString& /*aSelejtezes_Indoka*/, int /*aElozo_Taska_Kod*/, int /*aMGep_Kod*/, int /*aDolgozo_Kod*/, int /*aSelejtezes_Munkalap_Szam*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Teljes_Selejt(double /*aUtolso_Mennyiseg*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Dontesre_Var_Torlese(const QString& /*aMegkotes*/)  { NincsKesz(); }
bool TTervixCsomagOperator::Legyen_Ellenorzesre_Var_Ha_Megfelelo()  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(int /*aUjCikk_Kod*/)  { NincsKesz(); }
bool TTervixCsomagOperator::Csomag_EgysegAr_Modositas(double /*aUjAr*/)  { NincsKesz(); }
void TTervixCsomagOperator::A_Foglalas_Mezo_Ujraszamitasa(bool /*aTorleshez*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Betoltes(bool /*aInaktivIsLehet*/)  { NincsKesz(); }
void TTervixCsomagOperator::Csomag_Naplozasa(int /*aKod*/, int /*aNaploTipus*/, int /*aBizonylat_Tetel_ID*/)  { NincsKesz(); }
bool TTervixCsomagOperator::Kulso_Azo_Archivalasa(QString& /*aNaplo*/) { NincsKesz(); }
namespace TervixBizonylatGenerator {
TTervixCsomagOperator* Kozos_Csomag_Operator(bool /*aLezaras*/) { NincsKesz(); }
void Kozos_Csomag_Operator_Felszabaditas() { NincsKesz(); }
void Egyedi_Azonosito_Kerese(int /*aTipus*/, QString& /*aAzonosito*/) { NincsKesz(); }
void Egyedi_Azonositok_Kerese_Elore(int /*aDarab*/, int /*aTipus*/, QStringList& /*aLista*/) { NincsKesz(); }
void Csomag_Muvelet_Tabla(QString& /*aTablaNev*/) { NincsKesz(); }
void Kulso_Azonositok_Archivalasa(const QStringList& /*aKodok*/, int& /*aArchivalt*/, int& /*aKihagyott*/, QString& /*aJelentes*/) { NincsKesz(); }
void Visszavet_Taska_Nelkul_Auto_Uzenet(int /*aCsomag_Kod*/, double /*aMennyiseg*/) { NincsKesz(); }
void Tekercs_Azonosito_Duplikacio_Auto_Uzenet(int /*aCsomag_Kod*/, const QString& /*aInfo*/) { NincsKesz(); }
QString Archivalasi_Anomalia_Cimzett() { NincsKesz(); }
QString Csomag_Muvelet_Nev(int /*aKod*/) { NincsKesz(); }
}
