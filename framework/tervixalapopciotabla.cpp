#include "framework/tervixalapopciotabla.h"

#include "base/kxcrypttools.h"
#include "base/kxgraphicstools.h"
#include "base/kxsystools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/pgconnection.h"

#include <QBuffer>
#include <QImage>

namespace {

const QString OpcioSQL = QStringLiteral("select * from tervixparams");

// The fixed settings of the stored texts, whatever the user's settings are.
const TFormatSettings& StoreFormat()
{
    static const TFormatSettings fs = [] {
        TFormatSettings s = TFormatSettings::Invariant();
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = QChar();
        s.DateSeparator = u'.';
        s.TimeSeparator = u':';
        s.ShortDateFormat = QStringLiteral("yyyy.mm.dd");
        s.LongTimeFormat = QStringLiteral("hh:nn:ss");
        s.ShortTimeFormat = QStringLiteral("hh:nn:ss");
        return s;
    }();
    return fs;
}

}  // namespace

// ------------------------------------------------------------ the abstract store

TTervixAlapOpcioTabla::TTervixAlapOpcioTabla(QObject* aOwner) : QObject(aOwner) {}

TTervixAlapOpcioTabla::~TTervixAlapOpcioTabla() = default;

void TTervixAlapOpcioTabla::InitComps()
{
    CreateComps(FComps);
}

void TTervixAlapOpcioTabla::Open()
{
    if (FActive)
        return;
    DoOpen();
    FActive = true;
}

void TTervixAlapOpcioTabla::Close()
{
    if (!FActive)
        return;
    DoClose();
    FActive = false;
}

void TTervixAlapOpcioTabla::Refresh()
{
    Open();
    DoRefresh();
}

void TTervixAlapOpcioTabla::Clear()
{
    Open();
    QStringList keys;
    GetKeyNames(keys);
    for (const QString& k : keys)
        RemoveKey(k);
}

bool TTervixAlapOpcioTabla::Has_Key(const QString& Key)
{
    Open();
    return LocateKey(Key);
}

void TTervixAlapOpcioTabla::RemoveKey(const QString& Key)
{
    Open();
    if (LocateKey(Key))
        DeleteRecord(Key);
}

void TTervixAlapOpcioTabla::ForceOption(const QString& Key, const QString& DefValue)
{
    Open();
    PutRecord({Key.toUpper(), DefValue});
}

void TTervixAlapOpcioTabla::ForceKey(const QString& Key, const QString& DefValue)
{
    Open();
    if (!LocateKey(Key))
        AppendRecord({Key, DefValue});
}

void TTervixAlapOpcioTabla::WriteOption(const QString& Key, const QString& Value)
{
    ForceOption(Key, Value);
}

QString TTervixAlapOpcioTabla::ReadOption(const QString& Key, const QString& DefValue)
{
    Open();
    TTervixAlapOpcioTablaRekord rec;
    return GetRecord(Key, rec) ? rec.Ertek : DefValue;
}

QString TTervixAlapOpcioTabla::EncodeBool(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

QString TTervixAlapOpcioTabla::EncodeFloat(double v)
{
    return FloatToStrF(v, TFloatFormat::ffGeneral, 15, 0, StoreFormat());
}

QString TTervixAlapOpcioTabla::EncodeDate(TDateTime v)
{
    return FormatDateTime(QStringLiteral("yyyy.mm.dd"), v, StoreFormat());
}

QString TTervixAlapOpcioTabla::EncodeTime(TDateTime v)
{
    return FormatDateTime(QStringLiteral("hh:nn:ss"), v, StoreFormat());
}

QString TTervixAlapOpcioTabla::EncodeDateTime(TDateTime v)
{
    return FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"), v, StoreFormat());
}

double TTervixAlapOpcioTabla::DecodeFloat(const QString& s)
{
    return StrToFloat(s, StoreFormat());
}

TDateTime TTervixAlapOpcioTabla::DecodeDate(const QString& s)
{
    return StrToDate(s, StoreFormat());
}

TDateTime TTervixAlapOpcioTabla::DecodeTime(const QString& s)
{
    return StrToTime(s, StoreFormat());
}

TDateTime TTervixAlapOpcioTabla::DecodeDateTime(const QString& s)
{
    return StrToDateTime(s, StoreFormat());
}

int TTervixAlapOpcioTabla::ReadInt(const QString& Key, int DefValue)
{
    return StrToInt(ReadOption(Key, QString::number(DefValue)));
}

double TTervixAlapOpcioTabla::ReadFloat(const QString& Key, double DefValue)
{
    return DecodeFloat(ReadOption(Key, EncodeFloat(DefValue)));
}

bool TTervixAlapOpcioTabla::ReadBool(const QString& Key, bool DefValue)
{
    return kxsystools::IsTrueStr(ReadOption(Key, EncodeBool(DefValue)));
}

TDateTime TTervixAlapOpcioTabla::ReadDate(const QString& Key, TDateTime DefValue)
{
    return DecodeDate(ReadOption(Key, EncodeDate(DefValue)));
}

TDateTime TTervixAlapOpcioTabla::ReadTime(const QString& Key, TDateTime DefValue)
{
    return DecodeTime(ReadOption(Key, EncodeTime(DefValue)));
}

TDateTime TTervixAlapOpcioTabla::ReadDateTime(const QString& Key, TDateTime DefValue)
{
    return DecodeDateTime(ReadOption(Key, EncodeDateTime(DefValue)));
}

void TTervixAlapOpcioTabla::WriteInt(const QString& Key, int Value)
{
    WriteOption(Key, QString::number(Value));
}

void TTervixAlapOpcioTabla::WriteFloat(const QString& Key, double Value)
{
    WriteOption(Key, EncodeFloat(Value));
}

Currency TTervixAlapOpcioTabla::ReadCurrency(const QString& Key, Currency DefValue)
{
    return StrToCurr(ReadOption(Key, CurrToStr(DefValue, StoreFormat())), StoreFormat());
}

TBcd TTervixAlapOpcioTabla::ReadBCD(const QString& Key, const TBcd& DefValue)
{
    return StrToBcd(ReadOption(Key, BcdToStr(DefValue, StoreFormat())), StoreFormat());
}

void TTervixAlapOpcioTabla::WriteCurrency(const QString& Key, Currency Value)
{
    WriteOption(Key, CurrToStr(Value, StoreFormat()));
}

void TTervixAlapOpcioTabla::WriteBCD(const QString& Key, const TBcd& Value)
{
    WriteOption(Key, BcdToStr(Value, StoreFormat()));
}

void TTervixAlapOpcioTabla::WriteBool(const QString& Key, bool Value)
{
    WriteOption(Key, EncodeBool(Value));
}

void TTervixAlapOpcioTabla::WriteDate(const QString& Key, TDateTime Value)
{
    WriteOption(Key, EncodeDate(Value));
}

void TTervixAlapOpcioTabla::WriteTime(const QString& Key, TDateTime Value)
{
    WriteOption(Key, EncodeTime(Value));
}

void TTervixAlapOpcioTabla::WriteDateTime(const QString& Key, TDateTime Value)
{
    WriteOption(Key, EncodeDateTime(Value));
}

void TTervixAlapOpcioTabla::ReadBinary(const QString& Key, QIODevice* DefValue, QBuffer& Result)
{
    if (Result.isOpen())
        Result.close();
    Result.setData(QByteArray());
    Result.open(QIODevice::ReadWrite);
    const QString def = DefValue ? kxcrypttools::StreamToHex(*DefValue) : QString();
    kxcrypttools::HexToStream(ReadOption(Key, def), Result);
}

void TTervixAlapOpcioTabla::WriteBinary(const QString& Key, QIODevice& Value)
{
    WriteOption(Key, kxcrypttools::StreamToHex(Value));
}

void TTervixAlapOpcioTabla::ReadPictureAsFormat2(const QString& aKey, QImage& aPicture, quint8 aFormat)
{
    Open();
    QBuffer buf;
    ReadBinary(aKey, nullptr, buf);
    kxgraphicstools::LoadPictureFromStream(aPicture, buf, aFormat, true);
}

void TTervixAlapOpcioTabla::WritePicture(const QString& Key, const QImage& Picture)
{
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    Picture.save(&buf, "PNG");
    WriteBinary(Key, buf);
}

void TTervixAlapOpcioTabla::GetRecordDirectly(const QString& Key, const QString& DefValue, TField*& DataField)
{
    ForceKey(Key, DefValue);
    DataField = nullptr;
}

QString TTervixAlapOpcioTabla::ReadOptionAsLive(const QString& aKey, const QString& aDefValue)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tervixparams where upper(opcionev) = upper(:o)")));
    q->Params()[0]->SetAsString(aKey);
    q->Open();
    const QString v = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("ertek"))->AsString();
    return v.isEmpty() ? aDefValue : v;
}

TDateTime TTervixAlapOpcioTabla::_StrToDate(const QString& s)
{
    return DecodeDate(s);
}

void TTervixAlapOpcioTabla::MigrateFrom(bool ClearBefore, bool OverWriteValue,
                                        const std::vector<TDataSet*>& DataSets, const QStringList& Prefixes)
{
    Open();
    if (ClearBefore)
        Clear();
    for (size_t i = 0; i < DataSets.size(); ++i) {
        TDataSet* ds = DataSets[i];
        ds->Open();
        for (TField* f : ds->Fields()) {
            if (f->IsNull())
                continue;
            const QString key = Prefixes.value(int(i)) + f->FieldName();
            if (!OverWriteValue && Has_Key(key))
                continue;
            switch (f->DataType()) {
            case ftSmallint: case ftInteger: case ftWord: case ftAutoInc:
                WriteInt(key, f->AsInteger());
                break;
            case ftBoolean:
                WriteBool(key, f->AsBoolean());
                break;
            case ftFloat: case ftCurrency:   // both hold a double
                WriteFloat(key, f->AsFloat());
                break;
            case ftBCD:
                WriteCurrency(key, f->AsCurrency());
                break;
            case ftFMTBcd:
                WriteBCD(key, f->AsBCD());
                break;
            case ftDate:
                WriteDate(key, f->AsDateTime());
                break;
            case ftTime:
                WriteTime(key, f->AsDateTime());
                break;
            case ftDateTime: case ftTimeStamp:
                WriteDateTime(key, f->AsDateTime());
                break;
            case ftBytes: case ftVarBytes: case ftBlob: case ftGraphic: {
                QBuffer buf;
                buf.setData(f->AsBytes());
                buf.open(QIODevice::ReadOnly);
                WriteBinary(key, buf);
                break;
            }
            case ftString: case ftMemo: case ftFmtMemo: case ftFixedChar: case ftWideString:
            case ftLargeint: case ftGuid:
                WriteOption(key, f->AsString());
                break;
            case ftUnknown: case ftParadoxOle: case ftDBaseOle: case ftTypedBinary: case ftCursor:
            case ftADT: case ftArray: case ftReference: case ftDataSet: case ftOraBlob: case ftOraClob:
            case ftVariant: case ftInterface: case ftIDispatch:
                throw Exception(QStringLiteral("Invalid field type!"));
            default:
                break;   // the later kinds are skipped
            }
        }
    }
}

// ------------------------------------------------------------ the table-based store

TTervixElevateTableBasedOpcioTabla::TTervixElevateTableBasedOpcioTabla(QObject* aOwner)
    : TTervixAlapOpcioTabla(aOwner)
{
    InitComps();
}

TTervixElevateTableBasedOpcioTabla::~TTervixElevateTableBasedOpcioTabla()
{
    try {
        Close();
    } catch (...) {
        // The destructor never raises.
    }
}

void TTervixElevateTableBasedOpcioTabla::CreateComps(std::vector<std::unique_ptr<QObject>>& List)
{
    List.emplace_back(CreateTervixQuery(nullptr, OpcioSQL, true));
}

TTervixQuery* TTervixElevateTableBasedOpcioTabla::Query() const
{
    return static_cast<TTervixQuery*>(FComps.front().get());
}

void TTervixElevateTableBasedOpcioTabla::OpenQuery()
{
    if (!Query()->Active())
        Query()->Open();
}

bool TTervixElevateTableBasedOpcioTabla::LocateKey(const QString& Key)
{
    OpenQuery();
    Query()->Cancel();
    return Query()->Locate(QStringLiteral("opcionev"), Key.toUpper(), loCaseInsensitive);
}

bool TTervixElevateTableBasedOpcioTabla::GetRecord(const QString& Key, TTervixAlapOpcioTablaRekord& Rec)
{
    Rec = {};
    if (!LocateKey(Key))
        return false;
    TField* f = Query()->FieldByName(QStringLiteral("ertek"));
    if (f->IsNull())
        return false;
    Rec.Nev = Key;
    Rec.Ertek = f->AsString();
    return true;
}

void TTervixElevateTableBasedOpcioTabla::DoOpen()
{
    OpenQuery();
}

void TTervixElevateTableBasedOpcioTabla::DoClose()
{
    Query()->Close();
}

void TTervixElevateTableBasedOpcioTabla::DoRefresh()
{
    OpenQuery();
    try {
        Query()->Cancel();
    } catch (...) {
        // Nothing pending to cancel is not an error.
    }
    Query()->First();
    Query()->Refresh();
}

void TTervixElevateTableBasedOpcioTabla::DeleteRecord(const QString& Key)
{
    if (LocateKey(Key))
        Query()->Delete();
}

void TTervixElevateTableBasedOpcioTabla::PutRecord(const TTervixAlapOpcioTablaRekord& Rec)
{
    if (LocateKey(Rec.Nev)) {
        Query()->Edit();
        Query()->FieldByName(QStringLiteral("ertek"))->SetAsString(Rec.Ertek);
        Query()->Post();
    } else {
        AppendRecord(Rec);
    }
}

void TTervixElevateTableBasedOpcioTabla::AppendRecord(const TTervixAlapOpcioTablaRekord& Rec)
{
    TTervixQuery* q = Query();
    q->Append();
    q->FieldByName(QStringLiteral("opcionev"))->SetAsString(Rec.Nev);
    q->FieldByName(QStringLiteral("ertek"))->SetAsString(Rec.Ertek);
    try {
        q->Post();
    } catch (const EPgError& e) {
        // Another workstation added the key after our rows were loaded (the
        // table holds one row per key): take its row and overwrite it, so
        // the last writer wins as with an existing key.
        if (e.SqlState() != QLatin1String("23505"))
            throw;
        q->Cancel();
        DoRefresh();
        if (!LocateKey(Rec.Nev))
            throw;
        q->Edit();
        q->FieldByName(QStringLiteral("ertek"))->SetAsString(Rec.Ertek);
        q->Post();
    }
}

void TTervixElevateTableBasedOpcioTabla::GetKeyNames(QStringList& List)
{
    List.clear();
    Open();
    TTervixQuery* q = Query();
    q->Cancel();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString k = q->FieldByName(QStringLiteral("opcionev"))->AsString().toUpper();
        if (!List.contains(k))
            List << k;
    }
}

void TTervixElevateTableBasedOpcioTabla::GetRecordDirectly(const QString& Key, const QString& DefValue,
                                                           TField*& DataField)
{
    TTervixAlapOpcioTabla::GetRecordDirectly(Key, DefValue, DataField);
    LocateKey(Key);
    DataField = Query()->FieldByName(QStringLiteral("ertek"));
}
