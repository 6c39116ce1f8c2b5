/*
 * Keeps the code lists in one inner data set, which is opened and filled from the Base64 text at
 * first need. The look-ups go through EnsureLoaded first, then filter, locate or scan that shared
 * data set, so each of them moves its cursor. Edits made in the inner data set reach the text only
 * through DataSetToXML. Failures derived from Exception are turned into null, zero or text results
 * in the look-ups for single markers.
 */
#include "framework/tervixszotarcds.h"

#include "framework/tervixcds.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"

#include <QBuffer>

namespace {

// The five bytes that windows-1250 leaves unassigned travel as the control
// characters of the same number, so that every byte survives the way
// through text.
bool IsUnassignedAnsi(uchar b)
{
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

QString AnsiBytesToText(const QByteArray& bytes)
{
    QString text = codepage::DecodeAnsi(bytes);
    // Bytes and characters can be matched by position only while both counts agree; otherwise the
    // decoded text is left as it is.
    if (text.size() == bytes.size())
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (IsUnassignedAnsi(uchar(bytes.at(i))))
                text[i] = QChar(uchar(bytes.at(i)));
    return text;
}

// Inverse of AnsiBytesToText: the character U+0081 becomes the byte 0x81 again. Both must treat
// the same five values, or a saved packet would not load back unchanged.
QByteArray TextToAnsiBytes(const QString& text)
{
    QByteArray bytes = codepage::EncodeAnsi(text);
    if (text.size() == bytes.size())
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i).unicode() < 0x100 && IsUnassignedAnsi(uchar(text.at(i).unicode())))
                bytes[i] = char(text.at(i).unicode());
    return bytes;
}

}  // namespace

TTervixSzotarCDS::TTervixSzotarCDS(QObject* AOwner) : QObject(AOwner)
{
    FInside = new TTervixClientDataSet(this);
    FInside->setObjectName(QStringLiteral("insideDataSet"));
    FInside->FieldDefs().Add(QStringLiteral("jelzo"), ftString, 50, true);
    FInside->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
    FInside->FieldDefs().Add(QStringLiteral("ertek"), ftString, 100, true);
    // The unique index allows a code once per marker and also sets the scan order: by marker, then
    // by code.
    FInside->AddIndex(QStringLiteral("pk_jelzokod"), QStringLiteral("jelzo;kod"), ixUnique);
    FInside->SetIndexName(QStringLiteral("pk_jelzokod"));
}

TTervixSzotarCDS::~TTervixSzotarCDS() = default;

void TTervixSzotarCDS::Loaded()
{
    EnsureLoaded();
}

bool TTervixSzotarCDS::EnsureLoaded()
{
    if (!FInside->Active())
        FInside->Open();
    // The text is read only while the inner data set has no rows. A value given to XMLData later
    // needs an explicit XMLToDataSet call to be taken over.
    if (FInside->IsEmpty() && !FXMLData.isEmpty())
        XMLToDataSet();
    return !FInside->IsEmpty();
}

void TTervixSzotarCDS::XMLToDataSet()
{
    if (FXMLData.isEmpty())
        return;
    // Base64 of the UTF-8 text whose characters are the packet's bytes in
    // the system ANSI code page.
    const QByteArray utf8 = QByteArray::fromBase64(FXMLData.toLatin1());
    // The buffer works on this array through a pointer, so the array has to outlive the load.
    QByteArray packet = TextToAnsiBytes(QString::fromUtf8(utf8));
    QBuffer buffer(&packet);
    buffer.open(QIODevice::ReadOnly);
    FInside->LoadFromStream(&buffer);
}

void TTervixSzotarCDS::DataSetToXML()
{
    // A closed or empty dictionary is stored as an empty text, which EnsureLoaded then skips.
    if (!FInside->Active() || FInside->IsEmpty()) {
        FXMLData.clear();
        return;
    }
    QByteArray packet;
    QBuffer buffer(&packet);
    buffer.open(QIODevice::WriteOnly);
    FInside->SaveToStream(&buffer, dfXMLUTF8);
    buffer.close();
    // The byte 0x81, for example, becomes U+0081, in UTF-8 the bytes C2 81, and in Base64 "woE=".
    FXMLData = QString::fromLatin1(AnsiBytesToText(packet).toUtf8().toBase64());
}

// Each call builds a new data set that stays with its owner until deleted. An unknown marker in a
// filled dictionary gives an empty data set, not nullptr.
TTervixClientDataSet* TTervixSzotarCDS::GetSzotar(const QString& aJelzo, QObject* AOwner)
{
    if (!EnsureLoaded())
        return nullptr;
    auto* ds = new TTervixClientDataSet(AOwner ? AOwner : this);
    try {
        ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
        ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 100, true);
        ds->AddIndex(QStringLiteral("pk_kod"), QStringLiteral("kod"), ixPrimary);
        ds->SetIndexName(QStringLiteral("pk_kod"));
        ds->CreateDataSet();
        // QuotedStr doubles apostrophes inside the marker, so that it stays one literal in the
        // filter.
        FInside->SetFilter(QStringLiteral("jelzo=") + QuotedStr(aJelzo));
        FInside->SetFiltered(true);
        {
            // The filter sits on the shared inner data set. Left on, it would hide the other
            // markers from later look-ups, so the guard removes it when an error ends the copying
            // too.
            const TRestoreGuard szures([this] {
                FInside->SetFiltered(false);
                FInside->SetFilter(QString());
            });
            FInside->First();
            while (!FInside->Eof()) {
                ds->Append();
                ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(
                    FInside->FieldByName(QStringLiteral("kod"))->AsInteger());
                ds->FieldByName(QStringLiteral("nev"))->SetAsString(
                    FInside->FieldByName(QStringLiteral("ertek"))->AsString());
                ds->Post();
                FInside->Next();
            }
            ds->First();
        }
    } catch (const Exception&) {
        // A half-filled copy is deleted here, as the caller gets no pointer to it.
        delete ds;
        return nullptr;
    }
    return ds;
}

TDataSource* TTervixSzotarCDS::GetSzotarDS(const QString& aJelzo, QObject* AOwner)
{
    TDataSource* source = nullptr;
    try {
        TTervixClientDataSet* ds = GetSzotar(aJelzo, AOwner);
        if (!ds)
            return nullptr;
        // The source gets the same owner as its data set.
        source = new TDataSource(AOwner ? AOwner : this);
        source->SetDataSet(ds);
    } catch (const Exception&) {
        delete source;
        return nullptr;
    }
    return source;
}

QString TTervixSzotarCDS::GetSzotarErtek(const QString& aJelzo, int aKod)
{
    try {
        if (!EnsureLoaded())
            return QStringLiteral("N/A");
        // Marker and code are searched together, because the same code may occur under several
        // markers.
        if (FInside->Locate(QStringLiteral("jelzo;kod"), QVariantList{aJelzo, aKod}, loCaseInsensitive))
            return FInside->FieldByName(QStringLiteral("ertek"))->AsString();
        return QStringLiteral("N/A");
    } catch (const Exception&) {
        return QString();
    }
}

// A result of 0 can also mean a failed look-up or a stored code of 0.
int TTervixSzotarCDS::GetSzotarKod(const QString& aJelzo, const QString& aErtek)
{
    try {
        if (!EnsureLoaded())
            return 0;
        if (FInside->Locate(QStringLiteral("jelzo;ertek"), QVariantList{aJelzo, aErtek}, loCaseInsensitive))
            return FInside->FieldByName(QStringLiteral("kod"))->AsInteger();
        return 0;
    } catch (const Exception&) {
        return 0;
    }
}

void TTervixSzotarCDS::GetSzotarLista(QStringList* aList)
{
    if (!aList || !EnsureLoaded())
        return;
    // Markers are gathered apart and assigned at the end, so an error during the scan leaves the
    // caller's list as it was. An empty dictionary leaves it untouched too.
    QStringList markers;
    {
        const TDisableControls disabled(FInside);
        FInside->First();
        while (!FInside->Eof()) {
            const QString m = FInside->FieldByName(QStringLiteral("jelzo"))->AsString();
            if (!markers.contains(m))
                markers << m;
            FInside->Next();
        }
    }
    *aList = markers;
}
