#include "stock/engine/tervixtekercsek.h"

#include "platform/core/exceptions.h"

namespace {
[[noreturn]] void NincsKesz() { throw Exception(QStringLiteral("A tekercs rutin még nincs kész")); }
}  // namespace

namespace TervixBizonylatGenerator {

double Vagolap_Csomag_Minimum_Meret() { NincsKesz(); }
void Vagolap_Csomag_Minimum_Meret_Iras(double /*aErtek*/) { NincsKesz(); }
QStringList Selejt_Raktarkodok() { NincsKesz(); }
void Selejt_Raktarkodok_Iras(const QStringList& /*aKodok*/) { NincsKesz(); }
int Uzemi_Terulet_Raktarkod() { NincsKesz(); }
void Uzemi_Terulet_Raktarkod_Iras(int /*aKod*/) { NincsKesz(); }
QString Nem_Tekercses_Cikktartomany() { NincsKesz(); }
void Nem_Tekercses_Cikktartomany_Iras(const QString& /*aTartomany*/) { NincsKesz(); }
QString Selejtezesi_Indokok() { NincsKesz(); }
void Selejtezesi_Indokok_Iras(const QString& /*aIndokok*/) { NincsKesz(); }
bool Selejt_Raktarba_Mozgatas_Ellenorzes(int /*aCsomag_Kod*/, TTervixCikkCsomagData* /*aCsomagDS*/, bool /*aKulonFelulet*/, const QString& /*aKulso_Azo*/, TSelejtRaktar_Mozgatas_Info& /*aInfo*/, QString& /*aUzenet*/, int /*aUj_RaktarKod*/) { NincsKesz(); }
bool Tekercs_Selejt_Raktarba_Mozgathato(int /*aCsomag_Kod*/, QString& /*aUzenet*/) { NincsKesz(); }
bool Selejt_Megkotes_Megerositese(const QString& /*aMegkotes*/) { NincsKesz(); }
void Raktar_Lista_SQL(bool /*aMindenRaktar*/, QString& /*aSQL*/) { NincsKesz(); }
void Raktar_Elso_Helykodja(int /*aRaktarKod*/, QString& /*aHelykod*/) { NincsKesz(); }
void Tekercs_Reklamacios_Adatok_Mentese(TDataSet* /*aDS*/, const TTekercs_Reklamacios_Adatok& /*aAdatok*/) { NincsKesz(); }
void Tekercs_Reklamacios_Adatok_Olvasasa(TTervixCikkCsomagData* /*aDS*/, TTekercs_Reklamacios_Adatok& /*aAdatok*/) { NincsKesz(); }
void Kiadva_Oszlop_Atnevezese(TcxGridDBColumn* /*aColumn*/) { NincsKesz(); }
int Nyitott_Vagolap_Keresese(int /*aTerheles_Kod*/) { NincsKesz(); }
int Vagolap_Letrehozasa(int /*aTerheles_Kod*/, bool /*aLezarva*/) { NincsKesz(); }
void Vagolap_Naplo_Rekord_Letrehozasa(int /*aTerheles_Kod*/, int& /*aUjKod*/) { NincsKesz(); }
void Vagolap_Zarasa(int /*aKod*/) { NincsKesz(); }
void Vagolap_Kombinalhato_Csomagok(int /*aKod*/, TClientDataSet* /*aDS*/, bool& /*aVanNyitott*/) { NincsKesz(); }
void Vagolap_Nyitott_Csomagjai(int /*aKod*/, TClientDataSet* /*aDS*/) { NincsKesz(); }
bool Cikk_Vastagsag(int /*aCikk_Kod*/, double& /*aVastagsag*/, double& /*aEgysegCm*/, double /*aSzorzo*/) { NincsKesz(); }

}  // namespace TervixBizonylatGenerator
