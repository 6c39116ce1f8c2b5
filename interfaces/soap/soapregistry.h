#pragma once
// What decides the XML of a call to a customer's SOAP service, held as
// data: the interface (namespace, encoding, SOAP action pattern, binding
// style), its operations, and its record types with their members' wire
// names, item element names and flags. One envelope writer and one reader
// serve every registered interface in the three binding styles:
// rpc/encoded, document/wrapped and document/literal.
//
// Values travel as generic records (TSoapRecord): members by their program
// names, simple values as text, nested records, lists of records and lists
// of texts. A member that was never set is absent, so an optional member
// goes out only when the caller set it.

#include "platform/net/soaptransport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TTervixBaseRIO;

enum class TSoapStyle { RpcEncoded, DocumentWrapped, DocumentLiteral };

struct TSoapMemberReg {
    QString Name;          // program name
    QString WireName;      // element name on the wire
    QString Type;          // a simple type (char40, date10, int, ...) or a registered record type
    bool List = false;     // a table: items under the member's element
    QString ItemName;      // element name of the items ("item")
    bool Optional = false; // written only when set
    bool Unqualified = false;
    bool Unbounded = false; // the items repeat directly, without a wrapper element
};

struct TSoapTypeReg {
    QString Name;          // program name (BAPIRET2, quantum13_3, newDocument2)
    QString WireName;      // XML type or element name (BAPIRET2, quantum13.3, newDocument)
    QString Namespace;
    QList<TSoapMemberReg> Members;   // empty for a simple type
    // A record whose members the registration does not list: every child
    // element is read as a text member of its own name.
    bool Generic = false;
    bool IsRecord() const { return Generic || !Members.isEmpty(); }
    const TSoapMemberReg* Member(const QString& name) const;
};

struct TSoapOperationReg {
    QString Name;          // program name
    QString WireName;      // operation name on the wire
    QString RequestType;   // record whose members are the parameters (wrapped, rpc) or the body element (literal)
    QString ResponseType;  // likewise for the answer
};

struct TSoapInterfaceReg {
    QString Name;
    QString Namespace;
    QString Encoding;      // "utf-8", "UTF-8" or empty
    QString SoapAction;    // fixed, a pattern with %operationName%, or empty
    TSoapStyle Style = TSoapStyle::RpcEncoded;
    QList<TSoapOperationReg> Operations;
    std::map<QString, TSoapTypeReg> Types;
    QStringList FaultClasses;   // detail element names raised as ESoapServiceFault
    // A header record sent with every call (empty: none); a simple-type
    // wrapper carries its member "Value" as the element's text.
    QString HeaderType;

    const TSoapOperationReg& Operation(const QString& name) const;
    const TSoapTypeReg* Type(const QString& name) const;
    QString Action(const TSoapOperationReg& op) const;
};

struct TSoapField;

class TSoapRecord {
public:
    TSoapRecord();
    ~TSoapRecord();
    TSoapRecord(const TSoapRecord&);
    TSoapRecord& operator=(const TSoapRecord&);
    TSoapRecord(TSoapRecord&&) noexcept;
    TSoapRecord& operator=(TSoapRecord&&) noexcept;

    TSoapRecord& Set(const QString& member, const QString& text);
    TSoapRecord& SetRecord(const QString& member, const TSoapRecord& value);
    TSoapRecord& SetRecord(const QString& member, TSoapRecord&& value);
    TSoapRecord& SetList(const QString& member, const QList<TSoapRecord>& items);
    TSoapRecord& SetList(const QString& member, QList<TSoapRecord>&& items);
    TSoapRecord& SetTexts(const QString& member, const QStringList& items);
    // Room for this many members, so that setting them grows nothing.
    void Reserve(qsizetype members);

    bool Has(const QString& member) const;
    // Empty when not set.
    QString Text(const QString& member) const;
    TSoapRecord Record(const QString& member) const;
    QList<TSoapRecord> List(const QString& member) const&;
    // A record about to go takes its list's records along instead of copying them.
    QList<TSoapRecord> List(const QString& member) &&;
    QStringList Texts(const QString& member) const;
    // The set members' program names, in the order they were set.
    QStringList Members() const;

    const TSoapField* Find(const QString& member) const;

    // The slot of each member name of records read alike (a registered
    // record type): shared by the records of a list, found once for it.
    using TLayout = std::shared_ptr<const QHash<QString, size_t>>;
    // A record of the layout's members in its order; an unset one is held
    // as an empty slot until set (then the layout is dropped).
    void SetLayout(TLayout layout, std::vector<TSoapField>&& fields);
    const TLayout& Layout() const { return FLayout; }
    // The field in a slot of the layout, nullptr when not set.
    const TSoapField* InSlot(size_t slot) const;

private:
    TSoapField& Slot(const QString& member);
    void DropLayout();
    std::vector<TSoapField> FFields;
    // The slot of each member's name, kept once a record has many members (a
    // generic record holds whatever the answer sends).
    QHash<QString, size_t> FIndex;
    TLayout FLayout;
};

// Texts of named members of many records: the names are looked up once for
// each layout the records share, then each record's member by its slot.
class TSoapMemberTexts {
public:
    explicit TSoapMemberTexts(const QStringList& names);
    // Member i (of the names) of r; empty when not set.
    const QString& Text(const TSoapRecord& r, qsizetype i);

private:
    QStringList FNames;
    TSoapRecord::TLayout FLayout;
    std::vector<size_t> FSlots;
};

enum class TSoapFieldKind { Text, Record, RecordList, TextList };

struct TSoapField {
    QString Name;
    TSoapFieldKind Kind = TSoapFieldKind::Text;
    QString Text;
    std::vector<TSoapRecord> Records;
    QStringList Texts;
    bool Set = true;   // false: an empty slot of a layout
};

// A fault whose detail holds a registered fault class: the class and its
// record as read.
class ESoapServiceFault : public ESoapFault {
public:
    ESoapServiceFault(const ESoapFault& fault, const QString& faultClass, const TSoapRecord& detail)
        : ESoapFault(fault), FFaultClass(faultClass), FDetailRecord(detail) {}
    const QString& FaultClass() const { return FFaultClass; }
    const TSoapRecord& DetailRecord() const { return FDetailRecord; }
    QString ClassName() const override { return FFaultClass; }

private:
    QString FFaultClass;
    TSoapRecord FDetailRecord;
};

namespace soapregistry {

// Builds a registration from a compact text: one record type a line,
// "Name[=WireName]: member type, member type, ..." where a member is
// "name[>wire] type" and the type may end in "[]" (a list of "item"
// elements), "[*]" (unbounded) and "?" (optional); all members unqualified
// when Unqualified is set. A line "Name: *" declares a generic record.
void AddTypes(TSoapInterfaceReg& Iface, const QString& Text, bool Unqualified);
// The wire name of a simple type: an underscore between digits becomes a point.
QString WireTypeName(const QString& Name);

// The request envelope of the operation.
TSoapEnvelope WriteRequest(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapRecord& Request,
                           const TSoapRecord* Header = nullptr);
// The answer record of the operation from its answer body; a payload of
// another name raises ESoapError.
TSoapRecord ReadResponse(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapAnswer& Answer);
// Reads a record of the type from an element.
TSoapRecord ReadRecord(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type, pugi::xml_node Node);

// Writes, sends through the client (the method logged under the operation's
// wire name) and reads the answer; faults of a registered class arrive as
// ESoapServiceFault.
TSoapRecord Invoke(TTervixBaseRIO& Client, const TSoapInterfaceReg& Iface, const QString& Operation,
                   const TSoapRecord& Request, const TSoapRecord* Header = nullptr);

}  // namespace soapregistry
