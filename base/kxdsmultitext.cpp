/*
 * Keeps a list of named client data sets and converts the whole list to and from one string. Add
 * copies a source data set into a new item, and GetDataSetTo hands an item's data to a caller's
 * data set. SaveToString writes a header with name and closed flag before each item's XML, and
 * LoadFromString rebuilds the items from those pieces. HasData tells an item with a structure from
 * a bare name, and ClosedFlag remembers that the source was closed.
 */
#include "base/kxdsmultitext.h"
#include "base/kxrovid.h"

#include "base/kxdstools.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"

#include <QBuffer>

namespace {

using KxRovid::CRLF;

// 3 + 40 + 3 = 46 characters, written between items. Stored strings depend on it, so a changed
// separator would no longer split them.
const QString Separator = QStringLiteral("<<<") + QString(40, u'"') + QStringLiteral(">>>");

bool IsUnassignedAnsiByte(uchar b)
{
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// Bytes as system ANSI text, one character per byte. The five bytes the
// code page leaves unassigned become the control characters of the same
// number (as Windows reads them), so every byte comes back on the way out;
// UTF-8 text such as "Á" (C3 81) depends on it.
QString BytesToText(const QByteArray& bytes)
{
    QString text = codepage::DecodeAnsi(bytes);
    // Index i serves both the bytes and the text, which holds because decoding gives one character
    // per byte.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (IsUnassignedAnsiByte(uchar(bytes.at(i))))
            text[i] = QChar(char16_t(uchar(bytes.at(i))));
    return text;
}

// Reverses BytesToText. Ordinary runs go through EncodeAnsi, and the five special characters are
// written as raw bytes: for C3 81 the run holding the first character is flushed as C3, then 81 is
// added directly.
QByteArray TextToBytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x100 && IsUnassignedAnsiByte(uchar(c))) {
            out += codepage::EncodeAnsi(text.mid(runStart, i - runStart));
            out += char(c);
            runStart = i + 1;
        }
    }
    out += codepage::EncodeAnsi(text.mid(runStart));
    return out;
}

}  // namespace

TKXDSXMLStorage::TKXDSXMLStorage(QObject* AOwner) : QObject(AOwner) {}

TKXDSXMLStorage::~TKXDSXMLStorage()
{
    Clear();
}

const TKXDSXMLStorage::TItem& TKXDSXMLStorage::Item(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        throw Exception(Format(QStringLiteral("List index out of bounds (%d)"), {aIndex}));
    return FItems.at(size_t(aIndex));
}

TKXDSXMLStorage::TItem& TKXDSXMLStorage::NewItem(const QString& aName, int aClosedFlag)
{
    TItem item;
    item.Name = aName;
    item.DataSet = new TClientDataSet(this);
    item.ClosedFlag = aClosedFlag;
    FItems.push_back(item);
    return FItems.back();
}

void TKXDSXMLStorage::Add(const QString& aName, TDataSet* aDS)
{
    if (IndexOfName(aName) >= 0)
        throw Exception(QStringLiteral("Adathalmaz kulcs ismétlődés!"));
    TItem& item = NewItem(aName, 0);
    TClientDataSet* cds = item.DataSet;
    if (!aDS)
        return;
    const bool open = aDS->Active();
    // Nothing describes the structure, so the item stays a bare name with HasData false.
    if (!open && aDS->Fields().Count() == 0 && aDS->FieldDefs().Count() == 0)
        return;
    kxdstools::CopyFieldDefs(aDS, cds, true, true);
    // Adds data fields that the copied definitions lack. Calculated and lookup fields are left out
    // because their kind is not fkData.
    for (TField* f : aDS->Fields())
        if (f->FieldKind() == fkData && cds->FieldDefs().IndexOf(f->FieldName()) < 0)
            cds->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), false);
    if (cds->FieldDefs().Count() == 0)
        return;
    const TDisableControls disabled(aDS);
    if (open)
        aDS->First();
    cds->CreateDataSet();
    item.HasData = true;
    // CreateDataSet makes the copy active even for a closed source, so the closed state has to be
    // kept in this flag.
    item.ClosedFlag = open ? 0 : 1;
    if (open) {
        kxdstools::CopyAllRecords(aDS, cds, false);
        aDS->First();
        cds->First();
    }
}

void TKXDSXMLStorage::Delete(int aIndex)
{
    // Copied, not referenced, because erase removes the element before its data set is deleted.
    const TItem item = Item(aIndex);
    FItems.erase(FItems.begin() + aIndex);
    delete item.DataSet;
}

void TKXDSXMLStorage::Clear()
{
    while (!FItems.empty())
        Delete(Count() - 1);
}

QString TKXDSXMLStorage::Names(int aIndex) const
{
    return Item(aIndex).Name;
}

TClientDataSet* TKXDSXMLStorage::DataSets(int aIndex) const
{
    return Item(aIndex).DataSet;
}

int TKXDSXMLStorage::IndexOfName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems.at(size_t(i)).Name, aName))
            return i;
    return -1;
}

TClientDataSet* TKXDSXMLStorage::DataSetByName(const QString& aName) const
{
    const int i = IndexOfName(aName);
    return i < 0 ? nullptr : FItems.at(size_t(i)).DataSet;
}

bool TKXDSXMLStorage::DataSetClosed(int aIndex) const
{
    const TItem& item = Item(aIndex);
    return !(item.DataSet && item.DataSet->Active() && item.ClosedFlag == 0);
}

// An unknown name also gives false, so the result does not show that the item exists.
bool TKXDSXMLStorage::DataSetClosedByName(const QString& aName) const
{
    const int i = IndexOfName(aName);
    return i < 0 ? false : DataSetClosed(i);
}

void TKXDSXMLStorage::GetDataSetTo(const QString& aName, TClientDataSet* aCDSTo) const
{
    if (!aCDSTo)
        return;
    // Closed before the lookup, so a missing name or an item without data leaves the target
    // closed.
    aCDSTo->Close();
    const int i = IndexOfName(aName);
    if (i < 0)
        return;
    const TItem& item = FItems.at(size_t(i));
    if (!item.DataSet || !item.HasData)
        return;
    aCDSTo->SetData(item.DataSet->Data());
    if (item.ClosedFlag != 0)
        aCDSTo->Close();
}

void TKXDSXMLStorage::SaveToString(QString& oStr) const
{
    QByteArray stream;
    for (int i = 0; i < Count(); ++i) {
        const TItem& item = FItems.at(size_t(i));
        const int flag = item.DataSet ? item.ClosedFlag : 0;
        stream += codepage::EncodeAnsi(QStringLiteral("<<< ") + item.Name + QStringLiteral(" | ")
                                       + QString::number(flag) + QStringLiteral(" >>>") + CRLF + CRLF);
        // An item without data gets a header alone, and LoadFromString restores it as an item
        // without data.
        if (item.DataSet && item.HasData) {
            // The buffer appends straight to stream, and its scope ends before stream is extended
            // directly again.
            QBuffer buf(&stream);
            buf.open(QIODevice::Append);
            item.DataSet->SaveToStream(&buf, dfXMLUTF8);
        }
        stream += "\r\n\r\n";
        if (i < Count() - 1)
            stream += codepage::EncodeAnsi(Separator + CRLF + CRLF);
    }
    oStr = BytesToText(stream);
}

void TKXDSXMLStorage::LoadFromString(const QString& aStr)
{
    // The old items go first. Empty text therefore gives an empty storage, and an exception on a
    // later piece leaves the pieces before it loaded.
    Clear();
    const QString text = Trim(aStr);
    if (text.isEmpty())
        return;
    const QStringList pieces = text.split(Separator);
    for (const QString& rawPiece : pieces) {
        QString piece = Trim(rawPiece);
        if (!piece.startsWith(QStringLiteral("<<<")))
            throw Exception(QStringLiteral("Hiányzó XML DS prefix !"));
        piece.remove(0, 3);
        const qsizetype close = piece.indexOf(QStringLiteral(">>>"));
        if (close < 0)
            throw Exception(QStringLiteral("Hiányzó XML DS postfix !"));
        const QString header = piece.left(close);
        const QString xml = Trim(piece.mid(close + 3));
        QString name = header;
        int flag = 0;
        // The header "Orders | 1" gives the name Orders and flag 1. Without a bar the whole header
        // is the name, and a missing or non-numeric flag counts as 0.
        const qsizetype bar = header.indexOf(u'|');
        if (bar >= 0) {
            flag = StrToIntDef(Trim(header.mid(bar + 1)), 0);
            name = header.left(bar);
        }
        TItem& item = NewItem(Trim(name), flag);
        if (!xml.isEmpty()) {
            // The XML was saved as UTF-8 but travelled as ANSI characters, so its original bytes
            // are restored before parsing.
            item.DataSet->SetData(TextToBytes(xml));
            item.HasData = true;
        }
    }
}
