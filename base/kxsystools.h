#pragma once
// General system routines of the toolkit: date and time texts, yes/no texts,
// variant defaults, safe freeing, key/value arrays, number formatting with a
// chosen separator, searches, component and control lists, GUID texts,
// memory figures, byte searches, the log-file append routine with the
// toolkit's small application log, the process-wide log callback and a
// holder of stable 8-bit texts.
//
// Components are QObjects (owner = parent, name = objectName); controls are
// QWidgets (parent = parentWidget); classes are QMetaObjects.

#include "platform/core/datetime.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QMetaObject;
class QObject;
class QUuid;
class QWidget;

// One entry of a key/value array; an element with an empty key is a free slot.
struct TKXKeyValueRec {
    QString Key;
    QVariant Value;
};
using TKXKeyValueArray = QList<TKXKeyValueRec>;

using TKXComponentList = QList<QObject*>;
using TKXControlList = QList<QWidget*>;
using TKXClassList = QList<const QMetaObject*>;
using TKXObjectList = QList<const QObject*>;

// A stable 8-bit text.
class TKXAnsiStringObject {
public:
    QByteArray AnsiText;
};

// Owns TKXAnsiStringObjects; the pointers handed out by AddUnique stay
// valid as long as the holder lives.
class TKXAnsiStringObjectHolder {
public:
    TKXAnsiStringObjectHolder();
    ~TKXAnsiStringObjectHolder();
    TKXAnsiStringObjectHolder(const TKXAnsiStringObjectHolder&) = delete;
    TKXAnsiStringObjectHolder& operator=(const TKXAnsiStringObjectHolder&) = delete;

    // Stores its own copy of the text (never shared with the caller's
    // array) and returns a pointer to its characters (zero-terminated).
    // Equal texts are not looked for.
    const char* AddUnique(const QByteArray& text);
    int Count() const { return int(FItems.size()); }
    TKXAnsiStringObject* Items(int index) const { return FItems.at(index).get(); }

private:
    std::vector<std::unique_ptr<TKXAnsiStringObject>> FItems;
};

// Settings of the toolkit's own application log.
struct TKXAppLogData {
    QString LogFileName;
    bool ShowTime = false;
    bool UseTimeStampedFile = false;
    bool UseSubFolder = false;
    int RemoveOldFilesOlderThanDays = 0;
    bool SilentMode = false;
};

namespace kxsystools {

// --- Dates and times ---------------------------------------------------------
QString DateToISOStr(TDateTime value);                 // "YYYY-MM-DD"
TDateTime ISOStrToDate(const QString& text);           // raises EConvertError
// XML schema date-time with milliseconds and the local offset at that time.
QString DateTimeToXMLStr(TDateTime value);
// Zoned texts are converted to local time. The no-date text
// ("-001-11-30T00:00:00...") sets noDate and gives 0.
TDateTime XMLStrToDateTime(const QString& text, bool& noDate);
QVariant XMLStrToVariant(const QString& text);          // Null for the no-date text
// Database date-time texts ("2021-02-03 14:05:09.123+01"); a zoned value is
// converted to the local zone given by localOffsetMinutes (east positive).
TDateTime DBStrToDateTime(const QString& text, int localOffsetMinutes);
QString DateTimeToISOZoned(int offsetMinutes, TDateTime value);
QString DateTimeToSQLStr(bool withMSec, TDateTime value);
QString TimeToSQLStr(bool withMSec, TDateTime value);
QString DateToStrSep(bool fourDigitYear, QChar separator, TDateTime value);
QString TimeToStrSep(QChar separator, TDateTime value);
QString DateTimeToStrSep(bool fourDigitYear, QChar dateSeparator, QChar timeSeparator,
                         TDateTime value);
TDateTime FirstDayOfMonth(TDateTime value);
TDateTime LastDayOfMonth(TDateTime value);
QString MinutesToHHMM(int minutes);                     // -90 -> "-01:30"
int HMSToMilliSeconds(int hours, int minutes, int seconds, int milliSeconds);
qint64 TimeSpanToSeconds(bool round, TDateTime span);
qint64 TimeToWholeMinutes(bool round, TDateTime span);
TDateTime OneMilliSecond();
// Difference of two 32-bit tick counts, allowing for one wrap of the counter.
quint32 TickCountDiff(quint32 start, quint32 end);

// --- Texts, numbers and variants --------------------------------------------
QString BoolToYesNo(bool value);                        // "igen" / "nem"
int BoolToInt(bool value);
bool IsTrueStr(const QString& text);                    // 1, y, i, t
QString StrDefault(const QString& text, const QString& def, bool trim);
double StrToFloatSep(const QString& text, QChar decimalSeparator);
QString FloatToStrSep(QChar decimalSeparator, double value);
QString FormatFloatStr(const QString& format, double value);
QString FormatFloatInt(int value, const QString& format);
QString FormatFloatSep(QChar decimalSeparator, const QString& format, double value);
QString FormatFloatSep(const QString& format, QChar decimalSeparator, double value);
// At least minDigits digits; thousands grouped from 3 minimum digits on.
QString FormatIntGrouped(int minDigits, qint64 value);
double SafeDiv(double dividend, double divisor);
int FloatSign(double value);
int EnsureRange(int value, int low, int high);          // high wins when low > high
void SwapDoubles(double& a, double& b);
QVariant VarIfThen(bool condition, const QVariant& ifTrue, const QVariant& ifFalse);
bool VarHasValue(const QVariant& value);                // neither Null nor Empty
int VarToIntDef(const QVariant& value, int ifNull, int ifEmpty);
double VarToFloatDef(const QVariant& value, double ifNull, double ifEmpty);
bool VarToBoolDef(const QVariant& value, bool ifNull, bool ifEmpty);
// ASCII letters, digits and '_' stay; others become '_' + decimal code.
QString EscapeNonIdentChars(const QString& text);
bool IsDigitChar(QChar c);
bool IsAllDigits(const QString& text);                  // true for ""
quint32 TextHash(const QString& text);
qint64 AnsiTextHash(const QByteArray& text);
QString NewGUIDString();                                // "{XXXXXXXX-...}"
QString StripGUIDPunctuation(const QString& text);
bool IsNullGUID(const QUuid& guid);
bool SamePoint(const QPoint& a, const QPoint& b);
// Text of errno: "Hibakód: N. Hibaüzenet: ..." or "Ismeretlen hiba.".
QString LastOSErrorText();

// --- Searches ----------------------------------------------------------------
int FindInStrings(const QString& text, const QStringList& list, bool caseSensitive,
                  bool trimItems);
int FindStrInArray(const QString& text, const QStringList& items, bool caseSensitive);
int FindInOpenArray(const QString& text, const QStringList& items, bool caseSensitive);
bool StrInValues(const QString& text, const QStringList& items, bool caseSensitive);
// Index counted from the array's low bound; low bound - 1 when absent.
int FindInVarArray(const QString& text, const QVariant& varArray, bool caseSensitive);
int IntIndexInValues(int value, const QList<int>& values);
bool IntInValues(int value, const QList<int>& values);

// Keys compare without regard to case; an empty key is never found.
int KeyValueIndexOf(const QString& key, const TKXKeyValueArray& items);
bool KeyValueExists(const QString& key, const TKXKeyValueArray& items);
QVariant KeyValueGet(const QString& key, const TKXKeyValueArray& items);   // Unassigned
QVariant KeyValueGetDef(const QString& key, const TKXKeyValueArray& items,
                        const QVariant& def);
// Raises "A kulcs nem lehet üres!" for an empty key; reuses a free slot.
void KeyValueSet(const QString& key, const QVariant& value, TKXKeyValueArray& items);
// Pairs from elements 0/1, 2/3, ...; an unpaired last element is ignored.
void KeyValuesFromArray(const QVariantList& values, TKXKeyValueArray& items);

bool BytesEqual(const QByteArray& a, const QByteArray& b);
bool BytesMatchAt(const QByteArray& data, const QByteArray& pattern, int position);
// First position >= start (0-based); -1 when absent.
int BytesPos(const QByteArray& data, const QByteArray& pattern, int start);

// --- Components and controls -------------------------------------------------
// The owner's components: every object the owner owns, directly or through
// its children, in tree order.
TKXComponentList GetComponentsByClass(QObject* owner, const TKXClassList& includeClasses = {},
                                      const TKXObjectList& excludeObjects = {});
TKXControlList GetChildControls(QObject* form, QWidget* parent,
                                const TKXClassList& includeClasses = {},
                                const TKXObjectList& excludeObjects = {});
TKXControlList ControlsOfComponents(const TKXComponentList& components);
TKXControlList ControlsWithParent(const TKXControlList& controls, QWidget* parent);
TKXControlList MakeControlList(const QList<QWidget*>& controls);
TKXComponentList ListToComponentList(const QList<QObject*>& list);
QList<QObject*> FilterObjectList(const QList<QObject*>& list,
                                 const TKXClassList& includeClasses,
                                 const TKXObjectList& excludeObjects);
bool ClassInLists(const QObject* component, const TKXClassList& includeClasses,
                  const TKXClassList& excludeClasses);
QString GetComponentPath(const QObject* component);
// Follows the dotted names from root through owned objects; gives the object
// only when cls is given and the object belongs to it.
QObject* FindComponentByPath(QObject* root, const QString& path, const QMetaObject* cls);
QString ClassNameWithoutT(const QObject* component);

// --- Memory and streams ------------------------------------------------------
qint64 GetAllocatedMemorySize();
qint64 GetHeapAllocated();
// Raise EInOutError when the device refuses the bytes.
void WriteAnsiToStream(QIODevice& stream, const QString& text);
void WriteAnsiBytes(QIODevice& stream, const QByteArray& bytes);
// Raises EInOutError when fewer than count bytes can be read.
QByteArray ReadAnsiFromStream(QIODevice& stream, int count);
// Writes every byte to the descriptor, retrying interrupted writes; false on
// any other write error.
bool WriteAll(int fd, const QByteArray& bytes);

// --- Freeing (never raise) ---------------------------------------------------
template <class T>
void SafeFree(T* object) noexcept
{
    try {
        delete object;
    } catch (...) { // freeing never raises
    }
}

template <class T>
void SafeFreeAndNil(T*& object) noexcept
{
    T* temp = object;
    object = nullptr;
    SafeFree(temp);
    object = nullptr;
}

template <class T>
void FreeListObjects(QList<T*>& list) noexcept
{
    for (T*& item : list)
        SafeFreeAndNil(item);
    list.clear();
}

template <class T>
void FreeObjectList(QList<T*>*& list) noexcept
{
    if (list)
        FreeListObjects(*list);
    SafeFreeAndNil(list);
}

// --- Logging -------------------------------------------------------------------
// Kinds: 0 "N" normal, 1 "H" error, 2 "F", 3 "D" debug.
//
// Appends Text (one or more lines, each ended by CR LF) to the log file,
// serialised within the process and, through an advisory lock, with other
// processes. Returns the file size after the write; in silent mode any
// error gives 0, otherwise it is raised.
qint64 AppendToLogFile(const QString& fileName, bool utf8, const QString& text, bool showTime,
                       int kind, bool separator, bool useTimeStampedFile, bool useSubFolder,
                       int removeOldFilesOlderThanDays, bool silentMode,
                       const QString& timeFormat = QStringLiteral("YY.MM.DD HH:MM:SS"),
                       QStringList* captureList = nullptr);
void AddErrorPrefix(QString& text, bool isError, int& kind);
void AppLogInit(const QString& fileName, bool utf8, bool showTime, bool useTimeStampedFile,
                bool useSubFolder, int removeOldFilesOlderThanDays, bool silentMode);
// Nothing is written before AppLogInit has named a file.
qint64 AppLogWrite(bool utf8, const QString& text, int kind, bool separator);
qint64 AppLog(bool utf8, const QString& text, int kind);
// A copy of the current application-log settings.
TKXAppLogData AppLogData();

// Set by the framework to the application log's writer; empty at start.
using TKXLogCallback = std::function<void(const QString& text, bool isError)>;
extern TKXLogCallback LogCallback;
// Calls LogCallback when set; its exceptions are swallowed.
void CallLogCallback(const QString& text, bool isError);

}  // namespace kxsystools
