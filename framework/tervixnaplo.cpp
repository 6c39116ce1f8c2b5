#include "framework/tervixnaplo.h"

namespace TervixNaplo {

void Naploz(const QString&) {}
void NaplozHiba(const QString&) {}
void NaplozFmt(const QString&, const QVariantList&, bool) {}
void NaplozDebug(const QString&) {}
void NaplozDebugFmt(const QString&, const QVariantList&, bool) {}
void NaplozKodoltAdattal(const QString&, const QString&, bool) {}
void NaploBejegyzesIrasa(const QString&, bool) {}
bool NaploKategoriaAktiv(const QString&) { return false; }
QString NaploMappa() { return QString(); }
QString AktualisNaploFajlNev() { return QString(); }
QStringList& NaploMemoriaLista() { static QStringList list; return list; }
void NaploPufferbeIs(bool, bool) {}
TNaploBeallitasok& NaploBeallitasok() { static TNaploBeallitasok s; return s; }
void NaploBeallitasokBeolvasasa() {}
void NaploLezarasa() {}
QString KovetkezoNaploFajlNev(const QString& fileName) { return fileName; }
QString RegiNaplokTorlese(const QString&, int) { return QString(); }
void VeszNaploIras(const QString&, const QString&) {}
void ProgramVerzioReszei(const QString&, int& major, int& minor, int& release, int& build)
{
    major = minor = release = build = 0;
}
QString ProgramVerzio() { return QStringLiteral("0.0.0.0"); }
int ProgramBuildSzam() { return 0; }
QString ModulNev() { return QString(); }
QString ProgramFajlNev() { return QString(); }
QString ProgramIniErtek(const QString&, const QString& def) { return def; }
TDateTime LinkelesIdopontja() { return 0; }

}  // namespace TervixNaplo

TTvxElapsedTimer::TTvxElapsedTimer(QObject*) { SetEnabled(true); }
void TTvxElapsedTimer::SetEnabled(bool value) { FEnabled = value; }
TDateTime TTvxElapsedTimer::FinishTime() { return FFinishTime; }
QString TTvxElapsedTimer::Elkezdve(const QString& caption) { return caption; }
QString TTvxElapsedTimer::Befejezve(const QString& caption) { return caption; }
QString TTvxElapsedTimer::ElteltIdo(const QString& caption) { return caption; }
