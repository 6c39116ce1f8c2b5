#include "stock/engine/tervixtekercsek.h"

#include "platform/core/exceptions.h"

namespace {
[[noreturn]] void NincsKeszTekercs() { throw Exception(QStringLiteral("A tekercs rutin még nincs kész")); }
}  // namespace

namespace TervixBizonylatGenerator {

double Vagolap_Csomag_Minimum_Meret() { NincsKeszTekercs(); }
void Vagolap_Csomag_Minimum_Meret_Iras(double /*aErtek*/) { NincsKeszTekercs(); }
QStringList Selejt_Raktarkodok() { NincsKeszTekercs(); }
void Selejt_Raktarkodok_Iras(const QStringList& /*aKodok*/) { NincsKeszTekercs(); }
int Uzemi_Terulet_Raktarkod() { NincsKeszTekercs(); }
void Uzemi_Terulet_Raktarkod_Iras(int /*aKod*/) { NincsKeszTekercs(); }
QString Nem_Tekercses_Cikktartomany() { NincsKeszTekercs(); }
void Nem_Tekercses_Cikktartomany_Iras(const QString& /*aTartomany*/) { NincsKeszTekercs(); }
QString Selejtezesi_Indokok() { NincsKeszTekercs(); }
void Selejtezesi_Indokok_Iras(const QString& /*aIndokok*/) { NincsKeszTekercs(); }
bool Selejt_Raktarba_Mozgatas_Ellenorzes(int /*aCsomag_Kod*/, TTervixCikkCsomagData* /*aCsomagDS*/, bool /*aKulonFelulet*/, const QString& /*aKulso_Azo*/, TSelejtRaktar_Mozgatas_Info& /*aInfo*/, QString& /*aUzenet*/, int /*aUj_RaktarKod*/) { NincsKeszTekercs(); }
bool Tekercs_Selejt_Raktarba_Mozgathato(int /*aCsomag_Kod*/, QString& /*aUzenet*/) { NincsKeszTekercs(); }
bool Selejt_Megkotes_Megerositese(const QString& /*aMegkotes*/) { NincsKeszTekercs(); }
void Raktar_Lista_SQL(bool /*aMindenRaktar*/, QString& /*aSQL*/) { NincsKeszTekercs(); }
void Raktar_Elso_Helykodja(int /*aRaktarKod*/, QString& /*aHelykod*/) { NincsKeszTekercs(); }
void Tekercs_Reklamacios_Adatok_Mentese(TDataSet* /*aDS*/, const TTekercs_Reklamacios_Adatok& /*aAdatok*/) { NincsKeszTekercs(); }
void Tekercs_Reklamacios_Adatok_Olvasasa(TTervixCikkCsomagData* /*aDS*/, TTekercs_Reklamacios_Adatok& /*aAdatok*/) { NincsKeszTekercs(); }
void Kiadva_Oszlop_Atnevezese(TcxGridDBColumn* /*aColumn*/) { NincsKeszTekercs(); }
int Nyitott_Vagolap_Keresese(int /*aTerheles_Kod*/) { NincsKeszTekercs(); }
int Vagolap_Letrehozasa(int /*aTerheles_Kod*/, bool /*aLezarva*/) { NincsKeszTekercs(); }
void Vagolap_Naplo_Rekord_Letrehozasa(int /*aTerheles_Kod*/, int& /*aUjKod*/) { NincsKeszTekercs(); }
void Vagolap_Zarasa(int /*aKod*/) { NincsKeszTekercs(); }
void Vagolap_Kombinalhato_Csomagok(int /*aKod*/, TClientDataSet* /*aDS*/, bool& /*aVanNyitott*/) { NincsKeszTekercs(); }
void Vagolap_Nyitott_Csomagjai(int /*aKod*/, TClientDataSet* /*aDS*/) { NincsKeszTekercs(); }
bool Cikk_Vastagsag(int /*aCikk_Kod*/, double& /*aVastagsag*/, double& /*aEgysegCm*/, double /*aSzorzo*/) { NincsKeszTekercs(); }

}  // namespace TervixBizonylatGenerator
