#include "stock/items/packages/vonalkod_beolvasas_offline_eszkozrol.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/inifile.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::CRLF;
const char* const cSzekcio = "OFFLINE_LEOLVASO";
const char* const cKulcs = "MAPPA";
// Files of this size and above are not the scanner's.
constexpr qint64 cMaxMeret = 4096;

QString IgenNem(bool b)
{
    return b ? L("igen") : L("nem");
}

TIniFile* Ini()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

QString RendszerHiba(int Kod)
{
    return QStringLiteral("%1 (%2)").arg(Kod).arg(QString::fromLocal8Bit(std::strerror(Kod)));
}

}  // namespace

Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("dm_Vonalkod_Beolvasas_Offline_Eszkozrol"));
}

Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::~Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol() = default;

QString Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Leolvaso_MAPPA() const
{
    return Ini()->ReadString(L(cSzekcio), L(cKulcs), QString());
}

void Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Az_Offline_Leolvaso_MAPPA_Legyen(const QString& aMappa)
{
    Ini()->WriteString(L(cSzekcio), L(cKulcs), aMappa);
    Ini()->UpdateFile();
}

bool Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Mappa_Beallitasa()
{
    QString mappa = Offline_Leolvaso_MAPPA();
    if (!SelectDirectory(L("Offline eszköz mappa"), QString(), mappa, nullptr, true))
        return false;
    Az_Offline_Leolvaso_MAPPA_Legyen(mappa);
    return true;
}

QStringList Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Leolvaso_MAPPA_Fajlok() const
{
    QStringList fajlok;
    const QString mappa = Offline_Leolvaso_MAPPA().trimmed();
    if (mappa.isEmpty() || !QFileInfo(mappa).isDir())
        return fajlok;
    const QDir d(mappa);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (fi.suffix().compare(L("txt"), Qt::CaseInsensitive) != 0 || fi.size() >= cMaxMeret)
            continue;
        fajlok << fi.absoluteFilePath();
    }
    return fajlok;
}

bool Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Vonalkod_Sor(const QString& aSor)
{
    if (aSor.isEmpty() || aSor.length() >= 30)
        return false;
    for (QChar c : aSor)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Mappa_Feldolgozasa(QStringList& vVonalkodok, QString& vHiba)
{
    vVonalkodok.clear();
    vHiba.clear();
    const QString mappa = Offline_Leolvaso_MAPPA().trimmed();
    if (mappa.isEmpty() || !QFileInfo(mappa).isDir()) {
        vHiba = L("Nem létező mappa!") + CRLF + mappa;
        return false;
    }
    Naploz(L("Offline mappa feldolgozása: ") + mappa);
    for (const QString& fajl : Offline_Leolvaso_MAPPA_Fajlok()) {
        Naploz(L("Fájl betöltése: ") + fajl);
        QFile f(fajl);
        QByteArray tartalom;
        bool ok = f.open(QIODevice::ReadOnly);
        if (ok) {
            tartalom = f.readAll();
            ok = f.error() == QFileDevice::NoError;
        }
        if (!ok) {
            const QString h = L("Fájl betöltési hiba: ") + fajl + L(": ") + f.errorString();
            vHiba += CRLF + h;
            TervixNaplo::NaplozHiba(h);
            continue;
        }
        for (QString sor : QString::fromLocal8Bit(tartalom).split(u'\n')) {
            sor = sor.trimmed();
            // Empty lines are dropped here already.
            if (Vonalkod_Sor(sor))
                vVonalkodok << sor;
        }
    }
    const bool eredmeny = !vVonalkodok.isEmpty();
    if (!eredmeny)
        vHiba = L("Nem volt beolvasott adat!");
    Naploz(L("Hibák: ") + vHiba);
    Naploz(L("Beolvasva:") + CRLF + vVonalkodok.join(CRLF));
    return eredmeny;
}

bool Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Fajl_Athelyezese(const QString& aForras, const QString& aCel,
                                                                 QString& vHiba)
{
    const QByteArray forras = QFile::encodeName(aForras), cel = QFile::encodeName(aCel);
    if (std::rename(forras.constData(), cel.constData()) == 0)
        return true;
    const int hiba = errno;
    if (hiba != EXDEV) {
        vHiba = RendszerHiba(hiba);
        return false;
    }
    // Another file system: a copy, then the original removed; a copy that
    // cannot be completed is taken back.
    Naploz(L("Áthelyezés másolással: ") + aForras);
    QFile f(aForras);
    if (QFileInfo::exists(aCel) || !f.copy(aCel)) {
        vHiba = RendszerHiba(hiba) + L(" / ") + f.errorString();
        return false;
    }
    if (QFileInfo(aCel).size() != QFileInfo(aForras).size() || !QFile::remove(aForras)) {
        vHiba = RendszerHiba(hiba) + L(" / ") + f.errorString();
        QFile::remove(aCel);
        return false;
    }
    return true;
}

void Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Mappa_Fajlok_Archivalasa(QString& vHiba)
{
    for (const QString& fajl : Offline_Leolvaso_MAPPA_Fajlok()) {
        const QFileInfo fi(fajl);
        const QDateTime most = QDateTime::currentDateTime();
        const QString mappa = fi.absolutePath() + L("/Archive/") + most.toString(L("yyMMdd"));
        Naploz(L("Archív mappa: ") + mappa);
        Naploz(L("Létrejött: ") + IgenNem(QDir().mkpath(mappa)));
        const QString uj = mappa + u'/' + fi.fileName() + u'.' + most.toString(L("HHmmsszzz")) + L(".old");
        Naploz(L("Archív fájlnév: ") + uj);
        QString hiba;
        const bool siker = Fajl_Athelyezese(fajl, uj, hiba);
        Naploz(L("Sikeres archiválás: ") + IgenNem(siker));
        if (!siker) {
            const QString uzenet = L("Sikertelen átnevezés erre:") + CRLF + uj + CRLF + L("Hibakód: ") + hiba;
            vHiba += CRLF + L(" - Archiválási hiba:") + CRLF + uj + CRLF + uzenet;
            TervixNaplo::NaplozHiba(uzenet);
            return;
        }
    }
}

// ------------------------------------------------------------ folder field

TcxVODMButtonEdit::TcxVODMButtonEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName(L("edOfflineMappa"));
    auto* sor = new QHBoxLayout(this);
    sor->setContentsMargins(0, 0, 0, 0);
    auto* felirat = new QLabel(L("Offline mappa:"), this);
    edMappa = new QLineEdit(this);
    edMappa->setObjectName(L("edMappa"));
    edMappa->setReadOnly(true);
    felirat->setBuddy(edMappa);
    btnArchivalas = new TButton(this);
    btnArchivalas->setObjectName(L("btnArchivalas"));
    btnArchivalas->setText(L("X"));
    btnArchivalas->setToolTip(L("Az előző fájlok törlése"));
    btnBeolvasas = new TButton(this);
    btnBeolvasas->setObjectName(L("btnBeolvasas"));
    btnBeolvasas->setText(L("↓"));
    btnBeolvasas->setToolTip(L("Fájlok beolvasása"));
    btnMappa = new TButton(this);
    btnMappa->setObjectName(L("btnMappa"));
    btnMappa->setText(L("..."));
    btnMappa->setToolTip(L("Mappa beállítása"));
    sor->addWidget(felirat);
    sor->addWidget(edMappa, 1);
    for (TButton* b : {btnArchivalas, btnBeolvasas, btnMappa})
        sor->addWidget(b);
    edMappa->setText(Vonalkod_Beolvasas_Offline_Eszkozrol::Peldany()->Offline_Leolvaso_MAPPA());
    connect(btnArchivalas, &QPushButton::clicked, this, &TcxVODMButtonEdit::btnArchivalasClick);
    connect(btnBeolvasas, &QPushButton::clicked, this, &TcxVODMButtonEdit::btnBeolvasasClick);
    connect(btnMappa, &QPushButton::clicked, this, &TcxVODMButtonEdit::btnMappaClick);
}

TcxVODMButtonEdit::~TcxVODMButtonEdit() = default;

void TcxVODMButtonEdit::btnArchivalasClick()
{
    if (frmTervixMsgDialog::TervixQuestion(L("Archiválja a régi offline fájlokat?")))
        Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Fajlok_Archivalasa_Uzenettel();
}

void TcxVODMButtonEdit::btnBeolvasasClick()
{
    QStringList vonalkodok;
    QString hiba;
    Vonalkod_Beolvasas_Offline_Eszkozrol::Peldany()->Offline_Mappa_Feldolgozasa(vonalkodok, hiba);
    if (VonalKodMemo) {
        QStringList sorok = VonalKodMemo->toPlainText().split(u'\n');
        for (QString& s : sorok)
            s = s.trimmed();
        QStringList uj;
        for (const QString& v : vonalkodok)
            if (!sorok.contains(v) && !uj.contains(v))
                uj << v;
        if (!uj.isEmpty()) {
            QString szoveg = VonalKodMemo->toPlainText();
            if (!szoveg.isEmpty() && !szoveg.endsWith(u'\n'))
                szoveg += u'\n';
            VonalKodMemo->setPlainText(szoveg + uj.join(u'\n'));
        }
    }
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A mappa feldolgozás során a következő hibákat kaptunk:") + CRLF
                                               + hiba);
        return;
    }
    Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Fajlok_Archivalasa_Uzenettel();
}

void TcxVODMButtonEdit::btnMappaClick()
{
    if (Vonalkod_Beolvasas_Offline_Eszkozrol::Peldany()->Offline_Mappa_Beallitasa())
        edMappa->setText(Vonalkod_Beolvasas_Offline_Eszkozrol::Peldany()->Offline_Leolvaso_MAPPA());
}

namespace Vonalkod_Beolvasas_Offline_Eszkozrol {

Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol* Peldany()
{
    static QPointer<Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol> p;
    if (!p)
        p = new Tdm_Vonalkod_Beolvasas_Offline_Eszkozrol(QCoreApplication::instance());
    return p;
}

void Offline_Fajlok_Archivalasa_Uzenettel()
{
    QString hiba;
    Peldany()->Offline_Mappa_Fajlok_Archivalasa(hiba);
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(L("A mappa archiválás során a következő hibákat kaptunk:") + CRLF
                                               + hiba);
}

TcxVODMButtonEdit* Offline_Mappa_Szerkeszto_Letrehozasa(QWidget* aOwner, QPlainTextEdit* aMemo, QWidget* aHely)
{
    auto* e = new TcxVODMButtonEdit(aHely ? aHely : aOwner);
    e->VonalKodMemo = aMemo;
    if (aHely) {
        if (!aHely->layout()) {
            auto* l = new QHBoxLayout(aHely);
            l->setContentsMargins(0, 0, 0, 0);
        }
        aHely->layout()->addWidget(e);
    }
    return e;
}

}  // namespace Vonalkod_Beolvasas_Offline_Eszkozrol
