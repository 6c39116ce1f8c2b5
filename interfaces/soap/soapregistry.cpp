/*
 * Turns generic records into SOAP requests and answers back into records, driven by registration
 * data instead of code for each service. AddTypes fills an interface's type table from text.
 * Invoke looks the operation up, has WriteRequest build the envelope through TWriter, sends it
 * through the client and lets ReadResponse check the payload and fill a record through
 * ReadMembers. Records read from a type with distinct member names carry a layout, a map from name
 * to slot, which TSoapMemberTexts uses to fetch texts by position. The registration must not
 * change during a call, since pointers into its type map are held meanwhile.
 */
#include "interfaces/soap/soapregistry.h"

#include "interfaces/soap/tervixbaserio.h"
#include "platform/core/exceptions.h"
#include "platform/core/xmlload.h"

#include <QRegularExpression>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

constexpr const char* SoapEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* XmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

// The result is a temporary that lives to the end of the full expression, so constData() may be
// passed straight into a call that copies the text, but must not be kept in a pointer.
QByteArray Utf8(const QString& s) { return s.toUtf8(); }

}  // namespace

// --- registrations ---------------------------------------------------------------

const TSoapMemberReg* TSoapTypeReg::Member(const QString& name) const
{
    for (const TSoapMemberReg& m : Members)
        if (m.Name == name)
            return &m;
    return nullptr;
}

// Accepts the program name or the wire name; the first operation in registered order that matches
// either wins. An unknown name throws, so callers use the reference without a check.
const TSoapOperationReg& TSoapInterfaceReg::Operation(const QString& name) const
{
    for (const TSoapOperationReg& op : Operations)
        if (op.Name == name || op.WireName == name)
            return op;
    throw ESoapError(QStringLiteral("A(z) %1 interfésznek nincs %2 művelete.").arg(Name, name));
}

// The key is the program name, not the wire name. nullptr is an ordinary result: it marks a simple
// type that was never registered, such as int.
const TSoapTypeReg* TSoapInterfaceReg::Type(const QString& name) const
{
    const auto it = Types.find(name);
    return it == Types.end() ? nullptr : &it->second;
}

QString TSoapInterfaceReg::Action(const TSoapOperationReg& op) const
{
    // Works on a copy, because replace() changes the string in place. With the pattern
    // "svc/%operationName%" and the wire name "getItem" the result is "svc/getItem"; a fixed or
    // empty action comes back as it is.
    QString action = SoapAction;
    return action.replace(QStringLiteral("%operationName%"), op.WireName);
}

// --- generic records -------------------------------------------------------------

TSoapRecord::TSoapRecord() = default;
// The special members are defaulted here and not in the class, because TSoapField is still
// incomplete there and itself holds a vector of TSoapRecord.
TSoapRecord::~TSoapRecord() = default;
TSoapRecord::TSoapRecord(const TSoapRecord&) = default;
TSoapRecord& TSoapRecord::operator=(const TSoapRecord&) = default;
TSoapRecord::TSoapRecord(TSoapRecord&&) noexcept = default;
TSoapRecord& TSoapRecord::operator=(TSoapRecord&&) noexcept = default;

namespace {
// Members from which a record looks its names up in an index.
constexpr size_t IndexFrom = 16;
}  // namespace

// The fields must stand in the slots the layout names, one for each member, with Set false for
// those without a value. Whatever the record held before is replaced, and the index is emptied
// because lookups go through the layout from now on.
void TSoapRecord::SetLayout(TLayout layout, std::vector<TSoapField>&& fields)
{
    FFields = std::move(fields);
    FIndex.clear();
    FLayout = std::move(layout);
}

const TSoapField* TSoapRecord::InSlot(size_t slot) const
{
    // A slot past the end counts as not set, so TSoapMemberTexts can pass SIZE_MAX for a name the
    // layout does not have.
    return slot < FFields.size() && FFields[slot].Set ? &FFields[slot] : nullptr;
}

// The record as if its members had been set one after the other.
void TSoapRecord::DropLayout()
{
    // Erasing the unset slots moves later fields forward: A, B (unset), C in slots 0, 1, 2 become
    // A, C in 0, 1. The layout's numbers no longer hold then, so it has to go, and any index is
    // built anew from the new positions. Outside a layout every field held is a set one.
    FLayout.reset();
    std::erase_if(FFields, [](const TSoapField& f) { return !f.Set; });
    FIndex.clear();
    if (FFields.size() >= IndexFrom)
        for (size_t i = 0; i < FFields.size(); ++i)
            FIndex.insert(FFields[i].Name, i);
}

// A member set again replaces the earlier value in its place.
TSoapField& TSoapRecord::Slot(const QString& member)
{
    // While the layout is in force, only a member that already has a value can be replaced in
    // place. Setting an empty slot would put the member in registered order, whereas Members()
    // promises the order of setting.
    if (FLayout) {
        const auto it = FLayout->constFind(member);
        if (it != FLayout->constEnd() && FFields[*it].Set)
            return FFields[*it] = TSoapField{member, TSoapFieldKind::Text, {}, {}, {}};
        // A member set anew goes after the others.
        DropLayout();
    }
    if (FFields.size() >= IndexFrom) {
        // Up to 16 fields are searched one by one; the index is first built when a lookup for
        // setting finds 16 already there, and from then on it is kept up with each new member.
        if (FIndex.isEmpty())
            for (size_t i = 0; i < FFields.size(); ++i)
                FIndex.insert(FFields[i].Name, i);
        const auto it = FIndex.constFind(member);
        if (it != FIndex.constEnd())
            return FFields[*it] = TSoapField{member, TSoapFieldKind::Text, {}, {}, {}};
        // The size before push_back is the slot the new field is about to get: with 16 fields
        // present the new one is entered as 16.
        FIndex.insert(member, FFields.size());
    } else {
        for (TSoapField& f : FFields)
            if (f.Name == member)
                return f = TSoapField{member, TSoapFieldKind::Text, {}, {}, {}};
    }
    // The reference returned holds only until the next member is added, since the vector may then
    // move its fields.
    FFields.push_back(TSoapField{member, TSoapFieldKind::Text, {}, {}, {}});
    return FFields.back();
}

// Reserving leaves the index empty, so Find still searches the fields one by one until Slot or
// DropLayout really fills it.
void TSoapRecord::Reserve(qsizetype members)
{
    FFields.reserve(size_t(members));
    if (size_t(members) >= IndexFrom)
        FIndex.reserve(members);
}

TSoapRecord& TSoapRecord::Set(const QString& member, const QString& text)
{
    Slot(member).Text = text;
    return *this;
}

TSoapRecord& TSoapRecord::SetRecord(const QString& member, const TSoapRecord& value)
{
    // Slot hands back a field with nothing in it even when the member existed, so exactly one
    // record is held after the push_back.
    TSoapField& f = Slot(member);
    f.Kind = TSoapFieldKind::Record;
    f.Records.push_back(value);
    return *this;
}

TSoapRecord& TSoapRecord::SetRecord(const QString& member, TSoapRecord&& value)
{
    TSoapField& f = Slot(member);
    f.Kind = TSoapFieldKind::Record;
    f.Records.push_back(std::move(value));
    return *this;
}

TSoapRecord& TSoapRecord::SetList(const QString& member, QList<TSoapRecord>&& items)
{
    TSoapField& f = Slot(member);
    f.Kind = TSoapFieldKind::RecordList;
    // The non-const begin() detaches the list first, so if the caller's list shares its data with
    // another one, the records are moved out of a private copy and the other list keeps its own.
    f.Records.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return *this;
}

TSoapRecord& TSoapRecord::SetList(const QString& member, const QList<TSoapRecord>& items)
{
    TSoapField& f = Slot(member);
    f.Kind = TSoapFieldKind::RecordList;
    f.Records.assign(items.begin(), items.end());
    return *this;
}

TSoapRecord& TSoapRecord::SetTexts(const QString& member, const QStringList& items)
{
    TSoapField& f = Slot(member);
    f.Kind = TSoapFieldKind::TextList;
    f.Texts = items;
    return *this;
}

// Looks the member up by the layout if there is one, else by the index, else field by field. The
// pointer is good only until the record is changed or destroyed.
const TSoapField* TSoapRecord::Find(const QString& member) const
{
    if (FLayout) {
        const auto it = FLayout->constFind(member);
        return it == FLayout->constEnd() ? nullptr : InSlot(*it);
    }
    if (!FIndex.isEmpty()) {
        const auto it = FIndex.constFind(member);
        return it == FIndex.constEnd() ? nullptr : &FFields[*it];
    }
    for (const TSoapField& f : FFields)
        if (f.Name == member)
            return &f;
    return nullptr;
}

bool TSoapRecord::Has(const QString& member) const { return Find(member) != nullptr; }

QString TSoapRecord::Text(const QString& member) const
{
    // A member of another kind has an empty Text, so the result does not tell an unset member from
    // an empty or a nested one; Has or Find does.
    const TSoapField* f = Find(member);
    return f ? f->Text : QString();
}

TSoapRecord TSoapRecord::Record(const QString& member) const
{
    const TSoapField* f = Find(member);
    // For a member that holds a list this gives the first record; for an unset member or an empty
    // list, a record without members.
    return f && !f->Records.empty() ? f->Records.front() : TSoapRecord();
}

QList<TSoapRecord> TSoapRecord::List(const QString& member) const&
{
    const TSoapField* f = Find(member);
    return f ? QList<TSoapRecord>(f->Records.begin(), f->Records.end()) : QList<TSoapRecord>();
}

QList<TSoapRecord> TSoapRecord::List(const QString& member) &&
{
    // Casting the const away is allowed because this overload is called on a non-const record, so
    // the field itself is not const.
    auto* f = const_cast<TSoapField*>(Find(member));
    if (!f)
        return {};
    QList<TSoapRecord> l(std::make_move_iterator(f->Records.begin()), std::make_move_iterator(f->Records.end()));
    // The records have been moved from and their contents can no longer be relied on; after
    // clearing, a second call returns an empty list instead of the hollow records.
    f->Records.clear();
    return l;
}

QStringList TSoapRecord::Texts(const QString& member) const
{
    const TSoapField* f = Find(member);
    return f ? f->Texts : QStringList();
}

TSoapMemberTexts::TSoapMemberTexts(const QStringList& names) : FNames(names) {}

// Returns a reference into r, or to a shared empty string, so it must not be used after r changes
// or goes. The position i must lie within the names given to the constructor; it is not checked.
const QString& TSoapMemberTexts::Text(const TSoapRecord& r, qsizetype i)
{
    static const QString empty;
    // A record put together by setters, or one whose layout was dropped, has no slots to go by and
    // is searched by name on each call.
    if (!r.Layout()) {
        const TSoapField* f = r.Find(FNames[i]);
        return f ? f->Text : empty;
    }
    // Comparing the pointers is enough. FLayout keeps its layout alive, so no other layout can
    // turn up at the same address while the slots found for it are still in use.
    if (r.Layout() != FLayout) {
        FLayout = r.Layout();
        // Names the layout lacks keep SIZE_MAX, which InSlot answers with nullptr. For the names
        // B, X and a layout with A in 0 and B in 1, the slots become 1 and SIZE_MAX.
        FSlots.assign(size_t(FNames.size()), SIZE_MAX);
        for (qsizetype n = 0; n < FNames.size(); ++n) {
            const auto it = FLayout->constFind(FNames[n]);
            if (it != FLayout->constEnd())
                FSlots[size_t(n)] = *it;
        }
    }
    const TSoapField* f = r.InSlot(FSlots[size_t(i)]);
    return f ? f->Text : empty;
}

// For a record with a layout the order is that of the registration, and slots left empty by the
// answer are left out.
QStringList TSoapRecord::Members() const
{
    QStringList names;
    for (const TSoapField& f : FFields)
        if (f.Set)
            names << f.Name;
    return names;
}

namespace soapregistry {

QString WireTypeName(const QString& Name)
{
    // Both digits are captured and put back, so only the underscore between them changes:
    // quantum13_3 becomes quantum13.3, while a name such as ITEM_NO stays as it is.
    static const QRegularExpression re(QStringLiteral("(\\d)_(\\d)"));
    QString s = Name;
    return s.replace(re, QStringLiteral("\\1.\\2"));
}

// The interface's Namespace must be set before the call, because each type takes a copy of it
// here. Blank lines are skipped.
void AddTypes(TSoapInterfaceReg& Iface, const QString& Text, bool Unqualified)
{
    for (const QString& rawLine : Text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        TSoapTypeReg t;
        const QString head = line.left(colon).trimmed();
        const qsizetype eq = head.indexOf(QLatin1Char('='));
        t.Name = eq < 0 ? head : head.left(eq).trimmed();
        // "newDocument2=newDocument: ..." gives the program name newDocument2 and the wire name
        // newDocument; without the equals sign both are the same. Nothing after the colon leaves a
        // type without members, which is a simple type.
        t.WireName = eq < 0 ? t.Name : head.mid(eq + 1).trimmed();
        t.Namespace = Iface.Namespace;
        t.Generic = line.mid(colon + 1).trimmed() == QLatin1String("*");
        for (const QString& rawMember : line.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (t.Generic)
                break;
            const QStringList parts = rawMember.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A member is exactly a name and a type parted by spaces; anything else throws, and
            // the types of earlier lines remain registered.
            if (parts.size() != 2)
                throw Exception(QStringLiteral("Hibás SOAP regisztráció: ") + rawMember);
            TSoapMemberReg m;
            const qsizetype gt = parts[0].indexOf(QLatin1Char('>'));
            m.Name = gt < 0 ? parts[0] : parts[0].left(gt);
            m.WireName = gt < 0 ? parts[0] : parts[0].mid(gt + 1);
            QString type = parts[1];
            // The question mark stands last and has to come off before the list suffix can be
            // seen. "LINES>Lines BAPIRET2[]?" yields the name LINES, the wire name Lines, Optional
            // and List set, items named "item", and the type BAPIRET2.
            if (type.endsWith(QLatin1Char('?'))) {
                m.Optional = true;
                type.chop(1);
            }
            if (type.endsWith(QLatin1String("[*]"))) {
                m.List = m.Unbounded = true;
                type.chop(3);
            } else if (type.endsWith(QLatin1String("[]"))) {
                m.List = true;
                m.ItemName = QStringLiteral("item");
                type.chop(2);
            }
            m.Type = type;
            m.Unqualified = Unqualified;
            t.Members << m;
        }
        // A later line with the same program name replaces the earlier type.
        Iface.Types[t.Name] = t;
    }
}

namespace {

// Writes records below a node by walking the registration, not the record: the order of elements
// is the registered one, and members the type does not know are not sent. NextPrefix runs on
// through the whole request, so every generated namespace prefix is a different one.
struct TWriter {
    const TSoapInterfaceReg& Iface;
    bool Encoded;
    int NextPrefix = 1;

    QString Qualified(const TSoapMemberReg& m, const QString& name) const
    {
        // Elements below the operation carry no prefix in the encoded style, whatever the
        // registration says; in the other styles only members flagged Unqualified go without it.
        return m.Unqualified || Encoded ? name : QStringLiteral("ns1:") + name;
    }

    void TypeAttribute(pugi::xml_node n, const QString& type)
    {
        if (!Encoded)
            return;
        const TSoapTypeReg* t = Iface.Type(type);
        // A type the interface does not know falls back to an XML Schema type, with xsd:string for
        // everything but int, boolean and double. A registered type, even a simple one, is named
        // in its own namespace under a fresh prefix declared on the same element.
        if (!t) {
            const QString x = type == QLatin1String("int")       ? QStringLiteral("xsd:int")
                              : type == QLatin1String("boolean") ? QStringLiteral("xsd:boolean")
                              : type == QLatin1String("double")  ? QStringLiteral("xsd:double")
                                                                 : QStringLiteral("xsd:string");
            n.append_attribute("xsi:type") = Utf8(x).constData();
            return;
        }
        const QString prefix = QStringLiteral("t%1").arg(NextPrefix++);
        n.append_attribute(Utf8(QStringLiteral("xmlns:") + prefix).constData()) = Utf8(t->Namespace).constData();
        n.append_attribute("xsi:type") = Utf8(prefix + QLatin1Char(':') + t->WireName).constData();
    }

    void Value(pugi::xml_node n, const QString& type, const TSoapRecord* rec, const QString& text)
    {
        const TSoapTypeReg* t = Iface.Type(type);
        TypeAttribute(n, type);
        if (t && t->IsRecord()) {
            // Without a record an empty one is written, so the required members still go out as
            // empty elements, while optional ones are left out.
            Members(n, *t, rec ? *rec : TSoapRecord());
            return;
        }
        if (!text.isEmpty())
            n.text().set(Utf8(text).constData());
    }

    void Members(pugi::xml_node parent, const TSoapTypeReg& type, const TSoapRecord& rec)
    {
        // A generic record has no registered members to walk, so its own members are sent in the
        // order they were set, each one as text.
        if (type.Generic)
            for (const QString& name : rec.Members())
                soapxml::AddText(parent, Encoded ? name : QStringLiteral("ns1:") + name, rec.Text(name));
        for (const TSoapMemberReg& m : type.Members) {
            const TSoapField* f = rec.Find(m.Name);
            // Only optional members may be missing from the request. An unset required member is
            // still written, as an empty element or as an empty list wrapper.
            if (!f && m.Optional)
                continue;
            const QByteArray name = Utf8(Qualified(m, m.WireName));
            if (!m.List) {
                pugi::xml_node n = parent.append_child(name.constData());
                const TSoapRecord* inner = f && !f->Records.empty() ? &f->Records.front() : nullptr;
                Value(n, m.Type, inner, f ? f->Text : QString());
                continue;
            }
            // Anything but a list of texts is counted by its records, so a member given through
            // SetRecord goes out as a list of one. An unset list has no items, which is also why f
            // is not touched in the loop below.
            const qsizetype count = !f ? 0 : f->Kind == TSoapFieldKind::TextList ? f->Texts.size()
                                                                                 : qsizetype(f->Records.size());
            pugi::xml_node holder = parent;
            // An unbounded list has no wrapper: its items become children of the parent under the
            // member's own name, and with no items nothing is written at all.
            if (!m.Unbounded) {
                holder = parent.append_child(name.constData());
                if (Encoded) {
                    holder.append_attribute("xsi:type") = "SOAP-ENC:Array";
                    const TSoapTypeReg* t = Iface.Type(m.Type);
                    QString itemType = QStringLiteral("xsd:string");
                    if (t) {
                        // The item type in its own namespace.
                        const QString prefix = QStringLiteral("t%1").arg(NextPrefix++);
                        holder.append_attribute(Utf8(QStringLiteral("xmlns:") + prefix).constData()) =
                            Utf8(t->Namespace).constData();
                        itemType = prefix + QLatin1Char(':') + t->WireName;
                    }
                    // The array type names the item type and the count: two BAPIRET2 items under
                    // the prefix t1 give "t1:BAPIRET2[2]", an empty list of an unregistered type
                    // "xsd:string[0]".
                    holder.append_attribute("SOAP-ENC:arrayType") =
                        Utf8(QStringLiteral("%1[%2]").arg(itemType).arg(count)).constData();
                }
            }
            const QByteArray itemName = m.Unbounded ? name : Utf8(Qualified(m, m.ItemName));
            for (qsizetype i = 0; i < count; ++i) {
                pugi::xml_node n = holder.append_child(itemName.constData());
                if (f->Kind == TSoapFieldKind::TextList)
                    Value(n, m.Type, nullptr, f->Texts[i]);
                else
                    Value(n, m.Type, &f->Records[size_t(i)], QString());
            }
        }
    }
};

// For types a call cannot do without: it turns the nullptr of Type into an error that names the
// interface and the type.
const TSoapTypeReg& RequiredType(const TSoapInterfaceReg& Iface, const QString& name)
{
    const TSoapTypeReg* t = Iface.Type(name);
    if (!t)
        throw ESoapError(QStringLiteral("A(z) %1 interfész %2 típusa nincs regisztrálva.").arg(Iface.Name, name));
    return *t;
}

QString ElementText(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

// A name without its namespace prefix.
const char* LocalNameOf(const char* Nev)
{
    // Returns a pointer into the given string, "n0:Item" giving "Item", so no copy is made and the
    // result lives no longer than the node's name.
    const char* k = std::strchr(Nev, ':');
    return k ? k + 1 : Nev;
}

// The first element from n on among its siblings.
pugi::xml_node KovetkezoElem(pugi::xml_node n)
{
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

// The element children of a record's node by local name, each name's first
// element as soapxml::Child finds it, found without walking the children
// again for every member. Names are compared as their UTF-8 bytes, which for
// the registered names (valid UTF-8) is comparing the texts.
class TChildIndex {
public:
    explicit TChildIndex(pugi::xml_node Node) : FNode(Node)
    {
        int n = 0;
        for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            // With at most 64 names in 128 places a free one always remains, which is what ends
            // the probing here and in Child. At the 65th element the table is given up and Child
            // searches the node itself.
            if (++n > KMax) {
                FTul = true;
                return;
            }
            const char* nev = LocalNameOf(c.name());
            size_t h = Hash(nev);
            // Steps on past places taken by other names and stops at the same name or a free
            // place. A name already entered is left alone, so the first element of that name is
            // kept.
            while (FHelyek[h].Nev && std::strcmp(FHelyek[h].Nev, nev) != 0)
                h = (h + 1) % KHelyek;
            if (!FHelyek[h].Nev)
                FHelyek[h] = {nev, c};
        }
    }

    pugi::xml_node Child(const char* Nev) const
    {
        if (FTul)
            return soapxml::Child(FNode, Nev);
        for (size_t h = Hash(Nev); FHelyek[h].Nev; h = (h + 1) % KHelyek)
            if (std::strcmp(FHelyek[h].Nev, Nev) == 0)
                return FHelyek[h].Node;
        return {};
    }

private:
    static constexpr int KMax = 64;
    static constexpr size_t KHelyek = 128;

    static size_t Hash(const char* Nev)
    {
        uint32_t h = 2166136261u;
        // The cast makes the hash the same whether char is signed or not; the multiplication
        // wraps, which is defined for unsigned numbers.
        for (const char* p = Nev; *p; ++p)
            h = (h ^ uint8_t(*p)) * 16777619u;
        return h % KHelyek;
    }

    struct THely {
        // Points into the document's own names, with nullptr marking a free place; the document
        // must outlive the index and stay unchanged.
        const char* Nev = nullptr;
        pugi::xml_node Node;
    };
    pugi::xml_node FNode;
    bool FTul = false;
    std::array<THely, KHelyek> FHelyek{};
};

// The members' wire names in UTF-8, their registered types and the slots of
// their names, found once for all the records of a list.
struct TTagok {
    // Wires and Types run parallel to the type's Members, by position. A nullptr in Types marks an
    // unregistered type, read as text.
    std::vector<QByteArray> Wires;
    std::vector<const TSoapTypeReg*> Types;
    // No two members share a wire name: children in the registered order
    // can be taken one after the other.
    bool Sorban = false;
    // None when two members share a name: those records are set member by member.
    TSoapRecord::TLayout Layout;
};

// Its cost, with every pair of wire names compared, is why a list calls it once for all its
// records and not for each one.
TTagok Tagok(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type)
{
    TTagok t;
    t.Wires.reserve(size_t(Type.Members.size()));
    t.Types.reserve(size_t(Type.Members.size()));
    auto layout = std::make_shared<QHash<QString, size_t>>();
    layout->reserve(Type.Members.size());
    for (const TSoapMemberReg& m : Type.Members) {
        t.Wires.push_back(Utf8(m.WireName));
        t.Types.push_back(Iface.Type(m.Type));
        // The size is taken before the insertion, so members get the slots 0, 1, 2 in registered
        // order, the same positions ReadMembers fills. One repeated name drops the layout for
        // good.
        if (layout && !layout->contains(m.Name))
            layout->insert(m.Name, size_t(layout->size()));
        else
            layout.reset();
    }
    // A generic type gets no layout because SetLayout would throw away the members ReadMembers has
    // just set by name.
    if (layout && !Type.Generic && !Type.Members.isEmpty())
        t.Layout = std::move(layout);
    t.Sorban = true;
    for (size_t i = 0; i < t.Wires.size() && t.Sorban; ++i)
        for (size_t j = 0; j < i && t.Sorban; ++j)
            t.Sorban = t.Wires[i] != t.Wires[j];
    return t;
}

void ReadMembers(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type, const TTagok& Tag, pugi::xml_node Node,
                 TSoapRecord& Out);

void ReadMembers(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type, pugi::xml_node Node, TSoapRecord& Out)
{
    ReadMembers(Iface, Type, Tagok(Iface, Type), Node, Out);
}

void ReadMembers(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type, const TTagok& Tag, pugi::xml_node Node,
                 TSoapRecord& Out)
{
    if (Type.Generic) {
        for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                Out.Set(soapxml::LocalName(c), ElementText(c));
    }
    // Every member in its slot, the unset ones empty.
    std::vector<TSoapField> slots(size_t(Type.Members.size()));
    auto set = [&slots](qsizetype i) -> TSoapField& {
        slots[size_t(i)].Set = true;
        return slots[size_t(i)];
    };
    // The children as the answer sends them, in the registered order, are
    // taken one after the other; from the first one out of order on, each
    // member's element is found by its name.
    std::optional<TChildIndex> gyerekek;
    pugi::xml_node kovetkezo = Tag.Sorban ? KovetkezoElem(Node.first_child()) : pugi::xml_node();
    bool sorban = Tag.Sorban;
    // Members must be asked for in registered order for the walk to work. For members A, B, C and
    // children A, C, asking for B meets C, which belongs to another member; the walk ends, and B
    // is found missing and C found through the index.
    const auto child = [&](const QByteArray& wire) {
        while (sorban && kovetkezo) {
            const char* nev = LocalNameOf(kovetkezo.name());
            if (std::strcmp(nev, wire.constData()) == 0) {
                const pugi::xml_node n = kovetkezo;
                kovetkezo = KovetkezoElem(n.next_sibling());
                return n;
            }
            // A child of no member is passed over; one of another member ends the walk.
            for (const QByteArray& w : Tag.Wires)
                if (std::strcmp(nev, w.constData()) == 0)
                    sorban = false;
            if (sorban)
                kovetkezo = KovetkezoElem(kovetkezo.next_sibling());
        }
        // Every child seen: the member has none.
        if (sorban)
            return pugi::xml_node();
        // Built at most once for a node and only when the order breaks, so records that arrive in
        // order never pay for it.
        if (!gyerekek)
            gyerekek.emplace(Node);
        return gyerekek->Child(wire.constData());
    };
    for (qsizetype i = 0; i < Type.Members.size(); ++i) {
        const TSoapMemberReg& m = Type.Members[i];
        const QByteArray& wire = Tag.Wires[size_t(i)];
        const TSoapTypeReg* t = Tag.Types[size_t(i)];
        slots[size_t(i)].Name = m.Name;
        // A field starts out as set, so the slot has to be marked empty until a value is found.
        slots[size_t(i)].Set = false;
        if (!m.List) {
            pugi::xml_node n = child(wire);
            // A missing element and a nil one both leave the member unset, whereas an element that
            // is present but empty sets it to an empty text.
            if (!n || soapxml::IsNil(n))
                continue;
            if (t && t->IsRecord()) {
                TSoapRecord inner;
                ReadMembers(Iface, *t, n, inner);
                TSoapField& f = set(i);
                f.Kind = TSoapFieldKind::Record;
                f.Records.push_back(std::move(inner));
            } else {
                set(i).Text = ElementText(n);
            }
            continue;
        }
        QList<pugi::xml_node> items;
        if (m.Unbounded) {
            // The repeated items are gathered by a scan of their own that does not move the walk's
            // position, so the members after it are looked up by name.
            sorban = false;
            for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element && soapxml::LocalName(c) == m.WireName)
                    items << c;
        } else {
            pugi::xml_node holder = child(wire);
            // Without its wrapper the list stays unset; a wrapper without items gives a list that
            // is set and empty. An unbounded list is set in either case, as it has no wrapper to
            // miss.
            if (!holder)
                continue;
            for (pugi::xml_node c = holder.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element)
                    items << c;
        }
        if (t && t->IsRecord()) {
            std::vector<TSoapRecord> records;
            records.reserve(size_t(items.size()));
            // Prepared once for the list, so that all its records share one layout and
            // TSoapMemberTexts can go from one to the next without looking names up again.
            const TTagok tagok = Tagok(Iface, *t);
            for (pugi::xml_node c : items) {
                records.emplace_back();
                ReadMembers(Iface, *t, tagok, c, records.back());
            }
            TSoapField& f = set(i);
            f.Kind = TSoapFieldKind::RecordList;
            f.Records = std::move(records);
        } else {
            QStringList texts;
            for (pugi::xml_node c : items)
                texts << ElementText(c);
            TSoapField& f = set(i);
            f.Kind = TSoapFieldKind::TextList;
            f.Texts = std::move(texts);
        }
    }
    // The slots stand in the order of the registered members, which is the order the layout was
    // numbered in, so they can be handed over whole.
    if (Tag.Layout) {
        Out.SetLayout(Tag.Layout, std::move(slots));
        return;
    }
    // Members sharing a name: set one after the other, a later one replacing.
    Out.Reserve(qsizetype(slots.size()));
    for (TSoapField& f : slots) {
        if (!f.Set)
            continue;
        switch (f.Kind) {
            case TSoapFieldKind::Text:
                Out.Set(f.Name, f.Text);
                break;
            case TSoapFieldKind::Record:
                Out.SetRecord(f.Name, std::move(f.Records.front()));
                break;
            case TSoapFieldKind::RecordList:
                Out.SetList(f.Name, QList<TSoapRecord>(std::make_move_iterator(f.Records.begin()),
                                                       std::make_move_iterator(f.Records.end())));
                break;
            case TSoapFieldKind::TextList:
                Out.SetTexts(f.Name, f.Texts);
                break;
        }
    }
}

}  // namespace

// An unknown operation or an unregistered request type throws before anything is built.
TSoapEnvelope WriteRequest(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapRecord& Request,
                           const TSoapRecord* Header)
{
    const TSoapOperationReg& op = Iface.Operation(Operation);
    const TSoapTypeReg& type = RequiredType(Iface, op.RequestType);
    const bool encoded = Iface.Style == TSoapStyle::RpcEncoded;
    TSoapEnvelope env;
    pugi::xml_node envelope = env.Body().parent();
    envelope.append_attribute("xmlns:ns1") = Utf8(Iface.Namespace).constData();
    if (encoded) {
        envelope.append_attribute("xmlns:xsd") = XmlSchemaNamespace;
        envelope.append_attribute("xmlns:xsi") = XmlSchemaInstanceNamespace;
        envelope.append_attribute("xmlns:SOAP-ENC") = SoapEncodingNamespace;
    }
    // The same writer serves header and body, so prefixes used up in the header do not come again
    // in the body.
    TWriter w{Iface, encoded};
    // A header goes out only when the caller passes one and the interface registers a type for it;
    // otherwise it is silently left out.
    if (Header && !Iface.HeaderType.isEmpty()) {
        const TSoapTypeReg& ht = RequiredType(Iface, Iface.HeaderType);
        pugi::xml_node h = env.Header().append_child(Utf8(QStringLiteral("ns1:") + ht.WireName).constData());
        if (ht.IsRecord())
            w.Members(h, ht, *Header);
        else
            h.text().set(Utf8(Header->Text(QStringLiteral("Value"))).constData());
    }
    // In the document/literal style the body element is named after the request type; in the other
    // two it carries the operation's wire name and the request's members are its parameters.
    const QString element = Iface.Style == TSoapStyle::DocumentLiteral ? type.WireName : op.WireName;
    pugi::xml_node body = env.Body().append_child(Utf8(QStringLiteral("ns1:") + element).constData());
    if (encoded)
        body.append_attribute("s:encodingStyle") = SoapEncodingNamespace;
    w.Members(body, type, Request);
    return env;
}

TSoapRecord ReadRecord(const TSoapInterfaceReg& Iface, const TSoapTypeReg& Type, pugi::xml_node Node)
{
    TSoapRecord r;
    ReadMembers(Iface, Type, Node, r);
    return r;
}

TSoapRecord ReadResponse(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapAnswer& Answer)
{
    const TSoapOperationReg& op = Iface.Operation(Operation);
    const TSoapTypeReg& type = RequiredType(Iface, op.ResponseType);
    const pugi::xml_node payload = Answer.Payload();
    // The name is checked first, then the namespace, so an answer to something else is refused
    // before any member is read. With no namespace registered the second check is skipped.
    if (soapxml::LocalName(payload) != type.WireName)
        throw ESoapError(QStringLiteral("Váratlan SOAP válasz: \"%1\" helyett \"%2\".")
                             .arg(type.WireName, soapxml::LocalName(payload)));
    // The answer in the interface's target namespace, as registered.
    const QString ns = XmlNamespaceOf(payload);
    if (!Iface.Namespace.isEmpty() && ns != Iface.Namespace)
        throw ESoapError(TNetPolicy::NamespaceText(ns), 0, TNetError::BadAnswer);
    return ReadRecord(Iface, type, payload);
}

TSoapRecord Invoke(TTervixBaseRIO& Client, const TSoapInterfaceReg& Iface, const QString& Operation,
                   const TSoapRecord& Request, const TSoapRecord* Header)
{
    const TSoapOperationReg& op = Iface.Operation(Operation);
    const TSoapEnvelope env = WriteRequest(Iface, Operation, Request, Header);
    TSoapAnswer answer;
    try {
        // The client gets the operation's wire name even when the caller gave the program name.
        answer = Client.Execute(op.WireName, Iface.Action(op), env);
    } catch (const ESoapServiceFault&) {
        // Has to stand before the handler for ESoapFault, its base class, which would otherwise
        // take this fault and examine its detail a second time.
        throw;
    } catch (const ESoapFault& fault) {
        pugi::xml_document detail;
        const QByteArray text = Utf8(fault.FaultDetail());
        bool loaded = false;
        try {
            LoadOutsideXml(detail, text);
            loaded = !text.isEmpty();
        } catch (const Exception&) {
            loaded = false;   // a detail that does not load is no service fault
        }
        if (loaded) {
            for (pugi::xml_node c = detail.document_element().first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element)
                    continue;
                const QString name = soapxml::LocalName(c);
                // Only the first element of the detail decides: if its name is not a registered
                // fault class, the rest is not looked at and the original fault goes on.
                if (!Iface.FaultClasses.contains(name))
                    break;
                // The table is keyed by program name, so the wire name has to be searched for; if
                // several types share it, the first in key order is used.
                for (const auto& [key, t] : Iface.Types)
                    if (t.WireName == name)
                        throw ESoapServiceFault(fault, name, ReadRecord(Iface, t, c));
                // The class is registered as a fault but no type describes it, so the caller still
                // learns its name, with an empty record.
                throw ESoapServiceFault(fault, name, TSoapRecord());
            }
        }
        // The handler for a detail that failed to load has ended by now, so this passes on the
        // client's fault unchanged.
        throw;
    }
    // Stands outside the try block, so an answer that is refused here is not searched for a fault
    // detail.
    return ReadResponse(Iface, Operation, answer);
}

}  // namespace soapregistry
