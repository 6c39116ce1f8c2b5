/*
 * Saves the state of filter controls as named sets in an INI section and puts a chosen set back.
 * Gyujtes collects the controls under the given groups, ElemErteke reads each into a typed text,
 * and Kodolas packs these into XML written out as hex. Dekodolas goes the other way through
 * Ertelmezes and ElemBeallitasa, matching fields by the dotted name from Teljes_Nev. The dialog
 * holds the sets in the in-memory cdsParams; saving and deleting end in SaveAll, which rewrites
 * the whole section. FTeljesSzekcioNev and FKeresoParams must be filled before its Betoltes and
 * buttons are used.
 */
#include "partners/tervix_lekerdezes_parameter_kezelo.h"

#include "base/kxcrypttools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmgetvalue.h"
#include "ui/kxdevextools.h"
#include "ui/kxnativexmltools.h"
#include "ui/kxxmltools.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include <cmath>
#include <pugixml.hpp>

namespace {

// These texts go into the TIPUS attribute of saved sets. Ertelmezes gives an empty value for a
// type it does not know, so renaming one makes older sets clear their controls instead of filling
// them.
const QString tINT = QStringLiteral("INT");
const QString tFLOAT = QStringLiteral("FLOAT");
const QString tDATE = QStringLiteral("DATE");
const QString tSTR = QStringLiteral("STR");
const QString tBOOL = QStringLiteral("BOOL");

// Day 0 of the stored day numbers. Moving it would shift the absolute dates in saved sets;
// relative ones are differences and would stay right.
const QDate NapNulla(1899, 12, 30);
// Longest piece of a description in one INI value. Betoltes joins pieces without looking at this
// length, so sets cut at another length still load.
constexpr int DarabHossz = 256;

// Whole days since day 0, negative before it: 2024-01-01 gives 45292.
qint64 NapSzam(const QDate& d)
{
    return NapNulla.daysTo(d);
}

// Decides where Gyujtes stops descending. A kind accepted here but without a branch in ElemErteke
// is collected and then left out by Kodolas, so a new kind needs a branch there and in
// ElemBeallitasa too.
bool SzuroVezerlo(QWidget* w)
{
    return qobject_cast<TcxCustomEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

// Walks the widget tree depth first and appends to Elemek in child order. A control is stored with
// the prefix and root of the group being walked, not with its direct parent, so moving it between
// panels inside the group keeps its saved name.
void Gyujtes(const TLPK_KeresesParameter& p, QWidget* Szulo, QList<TKeresoElem>& Elemek)
{
    for (QObject* o : Szulo->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        // Containers are entered, filter controls are not. Otherwise the inner line edit of a spin
        // box or an editable combo would be collected as a filter of its own.
        if (!SzuroVezerlo(w)) {
            Gyujtes(p, w, Elemek);
            continue;
        }
        // The object name is part of the key in the saved set, so an unnamed control could not be
        // found again.
        if (w->objectName().isEmpty())
            continue;
        // Groups may overlap or be given twice. The first group that reaches a control keeps it,
        // and its prefix and root make up the name.
        bool megvan = false;
        for (const TKeresoElem& e : Elemek)
            megvan = megvan || e.Control == w;
        if (!megvan)
            Elemek.append(TKeresoElem{p.Prefix, p.Root, w});
    }
}

// Sets type and text together, since Kodolas takes an empty Tipus as "no value" and then ignores
// Ertek.
void Tipusos(TEParam& Param, const QString& Tipus, const QString& Ertek)
{
    Param.Tipus = Tipus;
    Param.Ertek = Ertek;
}

// An edit value as a field; null and empty text stay without a type.
void ValtozoErteke(const QVariant& v, TEParam& Param)
{
    // Param is left untouched here, so the caller has to clear it first, as ElemErteke does.
    if (v.isNull() || !v.isValid())
        return;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        Tipusos(Param, tINT, QString::number(v.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        Tipusos(Param, tFLOAT, kxnativexmltools::FloatToXMLString(v.toDouble()));
        break;
    case QMetaType::QDate:
        Tipusos(Param, tDATE, QString::number(NapSzam(v.toDate())));
        break;
    // The time of day is dropped; a set keeps whole days.
    case QMetaType::QDateTime:
        Tipusos(Param, tDATE, QString::number(NapSzam(v.toDateTime().date())));
        break;
    case QMetaType::Bool:
        Tipusos(Param, tBOOL, v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    default:
        if (!v.toString().isEmpty())
            Tipusos(Param, tSTR, v.toString());
        break;
    }
}

// The inverse of ValtozoErteke: turns a stored type and text back into a value. Type names match
// in any letter case. A missing or unknown type gives an invalid QVariant, which ElemBeallitasa
// takes as "empty"; an INT or DATE text that is not a number counts as 0.
QVariant Ertelmezes(const QString& Tipus, const QString& Szoveg, bool Relativ, const QDate& Ma)
{
    if (Tipus.compare(tINT, Qt::CaseInsensitive) == 0)
        return Szoveg.trimmed().toLongLong();
    if (Tipus.compare(tSTR, Qt::CaseInsensitive) == 0)
        return Szoveg;
    if (Tipus.compare(tFLOAT, Qt::CaseInsensitive) == 0)
        return kxnativexmltools::XMLStringToFloat(Szoveg);
    if (Tipus.compare(tDATE, Qt::CaseInsensitive) == 0) {
        qint64 nap = Szoveg.trimmed().toLongLong();
        // A relative date is an offset from today. Saved on 2024-01-10, the date 2024-01-01 is
        // stored as -9; loaded on 2024-02-10 (day 45332) it gives 45323, which is 2024-02-01.
        if (Relativ)
            nap += NapSzam(Ma);
        return NapNulla.addDays(nap);
    }
    if (Tipus.compare(tBOOL, Qt::CaseInsensitive) == 0)
        return Szoveg.trimmed() == QLatin1String("1");
    return QVariant();
}

}  // namespace

// The key of a control in saved sets, such as "A.gbSzuro.edNev" for prefix "A". Renaming the group
// or the control cuts it off from the sets already saved. Without a group, a control or either
// name the result is empty.
QString TKeresoElem::Teljes_Nev() const
{
    if (!Group || !Control || Group->objectName().isEmpty() || Control->objectName().isEmpty())
        return QString();
    return Prefix + QLatin1Char('.') + Group->objectName() + QLatin1Char('.') + Control->objectName();
}

namespace Tervix_Lekerdezes_Parameter_Kezelo {

// Lists the controls of the groups in the order of Params; a group without a root widget is passed
// over.
QList<TKeresoElem> KeresoElemek(const TLPK_KeresesParameterek& Params)
{
    QList<TKeresoElem> elemek;
    for (const TLPK_KeresesParameter& p : Params)
        if (p.Root)
            Gyujtes(p, p.Root, elemek);
    return elemek;
}

// Reads a control into Param; false means a kind it cannot read. An empty control still returns
// true, with Tipus left empty, so that its emptiness is saved as well. The first matching branch
// wins, so the specific editors have to stand before the general TcxCustomEdit.
bool ElemErteke(QWidget* Control, TEParam& Param)
{
    Param.Tipus.clear();
    Param.Ertek.clear();
    if (auto* c = qobject_cast<TcxComboBox*>(Control)) {
        // The position is saved, not the text: reordering the items of a combo changes what older
        // sets select. No selection is saved as -1.
        Tipusos(Param, tINT, QString::number(c->ItemIndex()));
    } else if (auto* c = qobject_cast<TcxCheckListBox*>(Control)) {
        // The ids of the ticked items joined by commas, so ticks on 7 and 12 give "7,12"; ids of 0
        // or below are left out. With no id to save the value stays without a type, which unticks
        // the whole list on loading.
        QStringList kodok;
        for (qint64 k : c->CheckedObjects())
            if (k > 0)
                kodok << QString::number(k);
        if (!kodok.isEmpty())
            Tipusos(Param, tSTR, kodok.join(QLatin1Char(',')));
    } else if (auto* c = qobject_cast<TcxCustomEdit*>(Control)) {
        ValtozoErteke(c->EditValue(), Param);
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        Tipusos(Param, tINT, QString::number(c->currentIndex()));
    } else if (auto* c = qobject_cast<QRadioButton*>(Control)) {
        ValtozoErteke(c->isChecked(), Param);
    } else if (auto* c = qobject_cast<QCheckBox*>(Control)) {
        ValtozoErteke(c->isChecked(), Param);
    } else if (auto* c = qobject_cast<QLineEdit*>(Control)) {
        ValtozoErteke(c->text(), Param);
    } else if (auto* c = qobject_cast<QDateEdit*>(Control)) {
        ValtozoErteke(c->date(), Param);
    } else if (auto* c = qobject_cast<QSpinBox*>(Control)) {
        ValtozoErteke(c->value(), Param);
    } else if (auto* c = qobject_cast<QDoubleSpinBox*>(Control)) {
        ValtozoErteke(c->value(), Param);
    } else {
        return false;
    }
    return true;
}

// The counterpart of ElemErteke, with the same order of branches. An invalid value empties the
// control where its kind allows that; a control of another kind is left alone.
void ElemBeallitasa(QWidget* Control, const QVariant& Ertek)
{
    if (auto* c = qobject_cast<TcxComboBox*>(Control)) {
        c->SetItemIndex(Ertek.isNull() ? -1 : Ertek.toInt());
    } else if (auto* c = qobject_cast<TcxCheckListBox*>(Control)) {
        const QStringList kodok = Ertek.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Compared by item id, so the ticks survive a reordered list. SetChecked is called just
        // for items whose state differs.
        for (int i = 0; i < c->Count(); ++i) {
            const bool pipa = kodok.contains(QString::number(c->ItemObject(i)));
            if (c->Checked(i) != pipa)
                c->SetChecked(i, pipa);
        }
    } else if (auto* c = qobject_cast<TcxDateEdit*>(Control)) {
        c->SetDate(Ertek.toDate());
    } else if (auto* c = qobject_cast<TcxCustomEdit*>(Control)) {
        c->SetEditValue(Ertek);
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        c->setCurrentIndex(Ertek.isNull() ? -1 : Ertek.toInt());
    } else if (auto* c = qobject_cast<QRadioButton*>(Control)) {
        c->setChecked(Ertek.toBool());
    } else if (auto* c = qobject_cast<QCheckBox*>(Control)) {
        c->setChecked(Ertek.toBool());
    } else if (auto* c = qobject_cast<QLineEdit*>(Control)) {
        c->setText(Ertek.toString());
    } else if (auto* c = qobject_cast<QDateEdit*>(Control)) {
        // A QDateEdit has no empty state, so an invalid value leaves the present date standing.
        if (Ertek.isValid())
            c->setDate(Ertek.toDate());
    } else if (auto* c = qobject_cast<QSpinBox*>(Control)) {
        // A spin box has no empty state either; its minimum stands in for it.
        c->setValue(Ertek.isNull() ? c->minimum() : Ertek.toInt());
    } else if (auto* c = qobject_cast<QDoubleSpinBox*>(Control)) {
        c->setValue(Ertek.isNull() ? c->minimum() : Ertek.toDouble());
    }
}

// Builds the description of the current filter state: ELEMEK with the RELATIVDATUMMAL flag, the
// field count in MEZOSZAM, and MEZOK with the numbered MEZO1, MEZO2 and so on. Ma has to be the
// day the controls are read, as relative dates are counted from it.
QString Kodolas(const QList<TKeresoElem>& Elemek, bool Relativ, const QDate& Ma)
{
    QList<TEParam> mezok;
    for (const TKeresoElem& e : Elemek) {
        TEParam p;
        p.MezoNev = e.Teljes_Nev();
        if (!e.Control || !ElemErteke(e.Control, p))
            continue;
        // Only dates change; Dekodolas adds its own Ma back when the root carries the flag.
        if (Relativ && p.Tipus == tDATE)
            p.Ertek = QString::number(p.Ertek.toLongLong() - NapSzam(Ma));
        mezok.append(p);
    }
    // With no readable control the result is an empty string, not an XML without fields.
    if (mezok.isEmpty())
        return QString();

    std::unique_ptr<TKXNativeXML> xml(kxnativexmltools::CreateKXNativeXML(QStringLiteral("ELEMEK"), QStringLiteral("UTF-8")));
    pugi::xml_node gyoker = xml->Root();
    kxnativexmltools::SetNodeAttribute(gyoker, QStringLiteral("RELATIVDATUMMAL"),
                                       Relativ ? QStringLiteral("1") : QStringLiteral("0"));
    kxnativexmltools::AddXMLChildValue(gyoker, QStringLiteral("MEZOSZAM"), QString::number(mezok.size()));
    pugi::xml_node lista = kxnativexmltools::AddXMLChild(gyoker, QStringLiteral("MEZOK"));
    for (int n = 0; n < mezok.size(); ++n) {
        const TEParam& p = mezok[n];
        const QString nev = QStringLiteral("MEZO") + QString::number(n + 1);
        // An empty control gets a node with NEV but no TIPUS. Leaving the node out would keep the
        // old content of the control on loading instead of clearing it.
        pugi::xml_node mezo = p.Tipus.isEmpty() ? kxnativexmltools::AddXMLChild(lista, nev)
                                                : kxnativexmltools::AddXMLChildValue(lista, nev, p.Ertek);
        kxnativexmltools::SetNodeAttribute(mezo, QStringLiteral("NEV"), p.MezoNev);
        if (!p.Tipus.isEmpty())
            kxnativexmltools::SetNodeAttribute(mezo, QStringLiteral("TIPUS"), p.Tipus);
    }
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    xml->SaveToStreamAsUTF8(&buf, true);
    // Hex keeps the description free of line breaks and special characters, so it can be cut at
    // any point and stored in INI values.
    return kxcrypttools::StreamToHex(buf);
}

// Sets the controls named in a description. Fields without a matching control are ignored, and
// controls without a field keep their state. The fields are applied one after the other, with no
// return to the earlier state if a later one fails.
void Dekodolas(const QString& Leiro, const QList<TKeresoElem>& Elemek, const QDate& Ma)
{
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    kxcrypttools::HexToStream(Leiro, buf);
    TKXNativeXML xml;
    xml.LoadFromBytes(buf.data());
    pugi::xml_node gyoker = xml.Root();
    // Content with no root or a root of another name changes no control.
    if (!gyoker || QString::fromUtf8(gyoker.name()).compare(QLatin1String("ELEMEK"), Qt::CaseInsensitive) != 0)
        return;
    const bool relativ = QString::fromUtf8(gyoker.attribute("RELATIVDATUMMAL").value()).trimmed() == QLatin1String("1");
    // This count drives the loop, not the number of nodes found under MEZOK.
    const int db = kxnativexmltools::ReadRequiredNodeString(gyoker, QStringLiteral("MEZOSZAM")).trimmed().toInt();
    pugi::xml_node lista = kxnativexmltools::GetRequiredChildNode(gyoker, QStringLiteral("MEZOK"));
    for (int n = 1; n <= db; ++n) {
        // This lookup stands outside the try: an exception from it ends the loading, while one
        // from setting a control skips just that field.
        pugi::xml_node mezo = kxnativexmltools::GetRequiredChildNode(lista, QStringLiteral("MEZO") + QString::number(n));
        try {
            const QString nev = QString::fromUtf8(mezo.attribute("NEV").value());
            for (const TKeresoElem& e : Elemek) {
                if (!e.Control || e.Teljes_Nev().compare(nev, Qt::CaseInsensitive) != 0)
                    continue;
                const QString tipus = QString::fromUtf8(mezo.attribute("TIPUS").value());
                ElemBeallitasa(e.Control, Ertelmezes(tipus, kxxmltools::NodeText(mezo), relativ, Ma));
                // The first control with the name takes the value.
                break;
            }
        } catch (const std::exception&) {
            // a field that fails is left as it is
        }
    }
}

// Each program and form pair has its own section: "/opt/tervix.exe" with the class TfrmKereses
// gives "tervix-frmKereses". A given FormName is used as it stands; the leading T is cut only from
// a class name. Changing a form's class name hides its saved sets unless FormName is passed.
QString SzekcioNev(const QString& Program, QWidget* Form, const QString& FormName)
{
    QString nev = FormName;
    if (nev.isEmpty() && Form) {
        nev = QString::fromLatin1(Form->metaObject()->className());
        if (nev.startsWith(QLatin1Char('T'), Qt::CaseInsensitive))
            nev.remove(0, 1);
    }
    return QFileInfo(Program).completeBaseName() + QLatin1Char('-') + nev;
}

// Reads the sets numbered 1 to NevekSzama; a missing section gives an empty list. A set without a
// name is listed as "Névtelen" with its number.
QList<TLPK_Keszlet> Betoltes(const TIniFile& Ini, const QString& Szekcio)
{
    QList<TLPK_Keszlet> keszletek;
    const int db = Ini.ReadInteger(Szekcio, QStringLiteral("NevekSzama"), 0);
    for (int i = 1; i <= db; ++i) {
        try {
            const QString si = QString::number(i);
            TLPK_Keszlet k;
            k.Nev = Ini.ReadString(Szekcio, QStringLiteral("Nev_") + si, QString()).trimmed();
            if (k.Nev.isEmpty())
                k.Nev = QStringLiteral("Névtelen ") + si;
            k.RelativDatum = Ini.ReadBool(Szekcio, QStringLiteral("RelativDatum_") + si, false);
            // Pieces are joined until the first missing or empty one: for set 2 these are
            // Adat_2_1, Adat_2_2 and so on. A gap in the numbering would therefore cut the
            // description short.
            for (int j = 1;; ++j) {
                const QString darab =
                    Ini.ReadString(Szekcio, QStringLiteral("Adat_%1_%2").arg(i).arg(j), QString()).trimmed();
                if (darab.isEmpty())
                    break;
                k.Leiro += darab;
            }
            keszletek.append(k);
        } catch (const std::exception&) {
            // a set that cannot be read is left out
        }
    }
    return keszletek;
}

void Mentes(TIniFile& Ini, const QString& Szekcio, const QList<TLPK_Keszlet>& Keszletek)
{
    // The section is rebuilt in memory and the file written once, beside
    // the old one and renamed over it: a failure keeps every saved set.
    Ini.EraseSection(Szekcio);
    // The erase before this matters for shortened descriptions too: a leftover Adat piece from a
    // longer one would be joined to the new text by Betoltes.
    Ini.WriteInteger(Szekcio, QStringLiteral("NevekSzama"), int(Keszletek.size()));
    for (int i = 1; i <= Keszletek.size(); ++i) {
        const TLPK_Keszlet& k = Keszletek[i - 1];
        const QString si = QString::number(i);
        Ini.WriteString(Szekcio, QStringLiteral("Nev_") + si, k.Nev);
        Ini.WriteBool(Szekcio, QStringLiteral("RelativDatum_") + si, k.RelativDatum);
        // A description of 600 characters gives three pieces of 256, 256 and 88; an empty one
        // writes none, which reads back as empty.
        for (int j = 0; j * DarabHossz < k.Leiro.size(); ++j)
            Ini.WriteString(Szekcio, QStringLiteral("Adat_%1_%2").arg(i).arg(j + 1), k.Leiro.mid(j * DarabHossz, DarabHossz));
    }
    // Until this call the changes are not in the file.
    Ini.UpdateFile();
}

// Unticks the check boxes at any depth under Layout. Radio buttons and other editors keep their
// state.
void SzuroPipakTorlese(QWidget* Layout)
{
    if (!Layout)
        return;
    for (QCheckBox* c : Layout->findChildren<QCheckBox*>())
        c->setChecked(false);
}

// Opens the dialog for the groups of a form without waiting for it. Prefixes pairs with Groups by
// position; a group beyond its end gets an empty prefix.
void LekerdezesParameterKezeloMegnyitas(int, QWidget* Form, const QStringList& Prefixes, const QString& FormName,
                                        const QList<QWidget*>& Groups)
{
    auto* f = CreateForm<Tfrm_LekerdParamKezeles>(Form);
    for (int i = 0; i < Groups.size(); ++i)
        f->FKeresoParams.append(TLPK_KeresesParameter{i < Prefixes.size() ? Prefixes[i] : QString(), Groups[i]});
    // Has to come before Betoltes, which reads the sets from this section.
    f->FTeljesSzekcioNev = SzekcioNev(QCoreApplication::applicationFilePath(), Form, FormName);
    f->Betoltes();

    // Top-left corner at the mouse, moved up and left where it would leave
    // the screen.
    f->adjustSize();
    // The size must be settled by now, as the shift uses it. With the right edge at 1919, the
    // mouse at 1800 and a width of 400, the end would be 2200, so the window starts at 1400. With
    // no screen under the mouse it is not shifted.
    QPoint p = QCursor::pos();
    if (QScreen* s = QGuiApplication::screenAt(p)) {
        const QRect r = s->availableGeometry();
        if (p.x() + f->width() > r.right())
            p.rx() -= f->width();
        if (p.y() + f->height() > r.bottom())
            p.ry() -= f->height();
    }
    f->move(p);
    f->Show();
}

}  // namespace Tervix_Lekerdezes_Parameter_Kezelo

using Tervix_Lekerdezes_Parameter_Kezelo::Betoltes;
using Tervix_Lekerdezes_Parameter_Kezelo::Dekodolas;
using Tervix_Lekerdezes_Parameter_Kezelo::ElemBeallitasa;
using Tervix_Lekerdezes_Parameter_Kezelo::ElemErteke;
using Tervix_Lekerdezes_Parameter_Kezelo::KeresoElemek;
using Tervix_Lekerdezes_Parameter_Kezelo::Kodolas;
using Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas;
using Tervix_Lekerdezes_Parameter_Kezelo::Mentes;
using Tervix_Lekerdezes_Parameter_Kezelo::SzekcioNev;
using Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese;

// Ma is taken once, so saving and loading in the same dialog count relative dates from the same
// day even past midnight.
Tfrm_LekerdParamKezeles::Tfrm_LekerdParamKezeles(QObject* AOwner)
    : TTervixDevExForm(AOwner), Ma(QDate::currentDate())
{
    setupUi(this);

    // A working copy in memory; the INI file changes only through SaveAll. The fields have to be
    // defined before CreateDataSet.
    cdsParams = new TClientDataSet(this);
    cdsParams->setObjectName(QStringLiteral("cdsParams"));
    cdsParams->FieldDefs().Add(QStringLiteral("kod"), ftWideString, 20);
    cdsParams->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 100);
    cdsParams->FieldDefs().Add(QStringLiteral("relativdatum"), ftBoolean);
    // A memo, since the length of the hex text grows with the number of controls.
    cdsParams->FieldDefs().Add(QStringLiteral("leiro"), ftWideMemo);
    cdsParams->CreateDataSet();
    dsParams = new TDataSource(this);
    dsParams->setObjectName(QStringLiteral("dsParams"));
    dsParams->SetDataSet(cdsParams);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsParams,
                                    {{"colNev", "nev", "Név"}, {"colRelativDatum", "relativdatum", "Relatív dátum"}});
    TableView1->FindItemByName(QStringLiteral("colRelativDatum"))->SetVisible(false);
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        // A double click on a row does the same as the OK button.
        AHandled = true;
        Kezeles([this] { OkClick(); });
    };

    connect(btnMentes, &QPushButton::clicked, this, [this] { Kezeles([this] { MentesClick(); }); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { Kezeles([this] { FrissitesClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { Kezeles([this] { OkClick(); }); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { Kezeles([this] { TorlesClick(); }); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_LekerdParamKezeles::~Tfrm_LekerdParamKezeles() = default;

// Replaces the rows with the sets in the INI file, so changes not yet saved are lost. The codes
// are given anew from 1 and the first set becomes current.
void Tfrm_LekerdParamKezeles::Betoltes()
{
    cdsParams->EmptyDataSet();
    // Written with its namespace because this method has the same name and would hide the
    // function.
    const QList<TLPK_Keszlet> keszletek =
        Tervix_Lekerdezes_Parameter_Kezelo::Betoltes(*TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(),
                                                     FTeljesSzekcioNev);
    for (int i = 0; i < keszletek.size(); ++i) {
        cdsParams->Append();
        cdsParams->FieldByName(QStringLiteral("kod"))->SetAsString(QString::number(i + 1));
        cdsParams->FieldByName(QStringLiteral("nev"))->SetAsString(keszletek[i].Nev);
        cdsParams->FieldByName(QStringLiteral("relativdatum"))->SetAsBoolean(keszletek[i].RelativDatum);
        cdsParams->FieldByName(QStringLiteral("leiro"))->SetAsString(keszletek[i].Leiro);
        cdsParams->Post();
    }
    cdsParams->First();
}

// Adds a set under a name asked from the user, then lets FrissitesClick fill and save it. A
// refused question changes nothing.
void Tfrm_LekerdParamKezeles::MentesClick()
{
    QString nev;
    if (!frmGetValue::GetStringValue(QStringLiteral("Lista név"), QStringLiteral("Megnevezés"), nev, 100))
        return;
    QList<int> foglalt;
    for (cdsParams->First(); !cdsParams->Eof(); cdsParams->Next())
        foglalt << cdsParams->FieldByName(QStringLiteral("kod"))->AsString().toInt();
    // The lowest free code: with 1, 2 and 4 taken it is 3.
    int kod = 1;
    while (foglalt.contains(kod))
        ++kod;
    // The search above has moved the cursor, but the appended row becomes the current one, and
    // FrissitesClick works on the current row.
    cdsParams->Append();
    cdsParams->FieldByName(QStringLiteral("kod"))->SetAsString(QString::number(kod));
    cdsParams->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    cdsParams->Post();
    FrissitesClick();
}

// Overwrites the current set with the present state of the controls, without asking. Sets saved
// here are relative, whatever the flag was before.
void Tfrm_LekerdParamKezeles::FrissitesClick()
{
    if (cdsParams->IsEmpty())
        return;
    // Encoded before Edit, so that a failure here leaves the row unchanged and not in edit mode.
    const QString leiro = Kodolas(KeresoElemek(FKeresoParams), true, Ma);
    cdsParams->Edit();
    cdsParams->FieldByName(QStringLiteral("relativdatum"))->SetAsBoolean(true);
    cdsParams->FieldByName(QStringLiteral("leiro"))->SetAsString(leiro);
    cdsParams->Post();
    SaveAll();
}

// Renumbers the rows from 1 without gaps in their present order, then writes the whole list. The
// code itself is not stored: in the INI file the position serves as the number.
void Tfrm_LekerdParamKezeles::SaveAll()
{
    QList<TLPK_Keszlet> keszletek;
    int kod = 0;
    for (cdsParams->First(); !cdsParams->Eof(); cdsParams->Next()) {
        cdsParams->Edit();
        cdsParams->FieldByName(QStringLiteral("kod"))->SetAsString(QString::number(++kod));
        cdsParams->Post();
        keszletek.append(TLPK_Keszlet{cdsParams->FieldByName(QStringLiteral("nev"))->AsString(),
                                      cdsParams->FieldByName(QStringLiteral("relativdatum"))->AsBoolean(),
                                      cdsParams->FieldByName(QStringLiteral("leiro"))->AsString()});
    }
    Mentes(*TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(), FTeljesSzekcioNev, keszletek);
}

// Applies the current set to the controls. With no sets the dialog stays open, as it does when the
// loading throws, since Close comes after it.
void Tfrm_LekerdParamKezeles::OkClick()
{
    if (cdsParams->IsEmpty())
        return;
    Dekodolas(cdsParams->FieldByName(QStringLiteral("leiro"))->AsString(), KeresoElemek(FKeresoParams), Ma);
    Close();
}

void Tfrm_LekerdParamKezeles::TorlesClick()
{
    if (cdsParams->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        return;
    cdsParams->Delete();
    // Saving right after the delete closes the gap in the numbering: codes 1 and 3 become 1 and 2.
    SaveAll();
}

// Runs an action of the dialog with FKezelesben set, which keeps Deactivate from closing the
// window meanwhile. EAbort ends the action silently; other standard exceptions are shown as an
// error message.
void Tfrm_LekerdParamKezeles::Kezeles(const std::function<void()>& Kezelo)
{
    // Its own questions and messages take the focus without closing it.
    const bool volt = FKezelesben;
    // The earlier value is put back at the end instead of false, so an action started inside
    // another does not lift the protection of the outer one.
    FKezelesben = true;
    try {
        Kezelo();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Shown while the flag is still set, because this message takes the focus too.
        TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
    }
    FKezelesben = volt;
}

// Makes the dialog behave like a popup: it closes when the user turns to another window. The
// visibility check keeps a window already hidden from being closed again.
void Tfrm_LekerdParamKezeles::Deactivate()
{
    TTervixDevExForm::Deactivate();
    if (isVisible() && !FKezelesben)
        Close();
}

void Tfrm_LekerdParamKezeles::DoClose(TCloseAction& Action)
{
    TTervixDevExForm::DoClose(Action);
    // Set after the base class so that its choice cannot override it. The opener keeps no pointer
    // to the dialog, so closing has to free it.
    Action = caFree;
}
