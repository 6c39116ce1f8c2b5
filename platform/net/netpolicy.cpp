/*
 * Decides the limits on a network call and the checks its answer must pass, and builds the
 * Hungarian error and excerpt texts. The effective time-outs and size limits come from the
 * policy's or link's own fields, lowered where a process-wide cap is active. A cap lasts as long
 * as the object that set it. The status and XML checks return silently on a match and throw
 * ENetError otherwise. Excerpts pass through credential masking before they are returned.
 */
#include "platform/net/netpolicy.h"

#include "platform/net/credmask.h"

#include <pugixml.hpp>

#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {
// 0 means no cap. Atomic because it is read and written without a lock.
std::atomic<int> DeadlineCapMs{0};

// Hold this for as long as the reference from LinkCaps() or an iterator into it is in use, not
// just for the lookup.
std::mutex LinkCapLock;
QHash<QByteArray, qint64>& LinkCaps()
{
    static QHash<QByteArray, qint64> caps;
    return caps;
}
}  // namespace

qint64 TNetFileLink::Limit() const
{
    const std::lock_guard<std::mutex> lock(LinkCapLock);
    const auto it = LinkCaps().constFind(QByteArray(Name));
    // A cap can only lower the link's own maximum, never raise it.
    return it == LinkCaps().constEnd() ? MaxAnswerBytes : std::min(MaxAnswerBytes, *it);
}

// Caps are keyed by link name and do not stack: a second one for the same name replaces the first,
// and the end of either removes the entry. Keep one per name at a time.
TNetLinkLimitCap::TNetLinkLimitCap(const TNetFileLink& link, qint64 bytes) : FName(link.Name)
{
    const std::lock_guard<std::mutex> lock(LinkCapLock);
    LinkCaps().insert(QByteArray(FName), bytes);
}

TNetLinkLimitCap::~TNetLinkLimitCap()
{
    const std::lock_guard<std::mutex> lock(LinkCapLock);
    LinkCaps().remove(QByteArray(FName));
}

TNetDeadlineCap::TNetDeadlineCap(int ms)
{
    DeadlineCapMs = ms;
}

TNetDeadlineCap::~TNetDeadlineCap()
{
    DeadlineCapMs = 0;
}

int TNetPolicy::EffectiveDeadlineMs() const
{
    const int deadline = DeadlineMs > 0 ? DeadlineMs : TNetPolicy().DeadlineMs;
    // The deadline is raised to the longest idle time-out, so that it cannot fire first: 60000
    // with an idle time-out of 120000 gives 120000. The cap comes last and may go below both.
    const int effective = std::max({deadline, IdleTimeoutMs, SendIdleTimeoutMs, ReceiveIdleTimeoutMs});
    const int cap = DeadlineCapMs;
    return cap > 0 ? std::min(effective, cap) : effective;
}

int TNetPolicy::EffectiveLowSpeedWindowMs() const
{
    const int window = LowSpeedWindowMs > 0 ? LowSpeedWindowMs : TNetPolicy().LowSpeedWindowMs;
    return std::max({window, IdleTimeoutMs, SendIdleTimeoutMs, ReceiveIdleTimeoutMs});
}

bool TNetPolicy::Accepts(int status) const
{
    // A non-empty list replaces the 2xx rule rather than extending it, so 200 must then be listed
    // too.
    if (AcceptedStatuses.isEmpty())
        return status >= 200 && status < 300;
    return AcceptedStatuses.contains(status);
}

QString TNetPolicy::Excerpt(const QByteArray& answer) const
{
    const int limit = std::max(0, ExcerptChars);
    if (answer.size() <= limit)
        return MaskCredentials(QString::fromUtf8(answer));
    // Cut before decoding and masking, with room for a value that runs across the cut.
    const QString text = QString::fromUtf8(answer.left(qsizetype(limit) * 4 + 4096));
    // Masking runs before the final cut, since a credential sliced at the limit might no longer be
    // recognised. With a limit of 1000, up to 8096 bytes are decoded, up to 5096 characters masked
    // and 1000 kept.
    return MaskCredentials(text.left(limit + 4096)).left(limit)
           + QStringLiteral("\r... (a %1 bájtos üzenet többi része nem került a naplóba)").arg(answer.size());
}

QString TNetPolicy::Excerpt(const QString& answer) const
{
    return LogExcerpt(answer, std::max(0, ExcerptChars));
}

QString TNetPolicy::ShownExcerpt(const QByteArray& answer) const
{
    const int limit = std::max(0, ExcerptChars);
    const qsizetype cut = qsizetype(limit) * 4 + 4096;
    if (answer.size() <= cut)
        return ShownExcerpt(QString::fromUtf8(answer));
    // The outer left(limit) drops the character-count note that the inner call appends, leaving
    // only the one with the full byte size.
    return ShownExcerpt(QString::fromUtf8(answer.left(cut))).left(limit)
           + QStringLiteral("\r... (a válasz %1 bájtos, csak az eleje látható)").arg(answer.size());
}

QString TNetPolicy::ShownExcerpt(const QString& answer) const
{
    const int limit = std::max(0, ExcerptChars);
    // Trimmed before measuring, so surrounding white space does not use up the limit.
    const QString text = answer.trimmed();
    if (text.size() <= limit)
        return MaskCredentials(text);
    return MaskCredentials(text.left(limit + 4096)).left(limit)
           + QStringLiteral("\r... (a válasz %1 karakteres, csak az eleje látható)").arg(text.size());
}

void TNetPolicy::CheckStatus(int status) const
{
    if (!Accepts(status))
        throw ENetError(TNetError::Status, StatusText(status), status);
}

QString XmlNamespaceOf(pugi::xml_node node)
{
    const QString name = QString::fromUtf8(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QByteArray attr = colon < 0 ? QByteArray("xmlns") : ("xmlns:" + name.left(colon).toUtf8());
    // The nearest declaration wins, even an empty one: for "s:Body" the search is for "xmlns:s" on
    // the node, then on its ancestors.
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attr.constData()))
            return QString::fromUtf8(a.value());
    return {};
}

void TNetPolicy::CheckXmlElement(pugi::xml_node node, const QString& localName, const QString& nameSpace)
{
    if (!node || node.type() != pugi::node_element)
        throw ENetError(TNetError::BadAnswer, RootText(localName, QString()));
    const QString name = QString::fromUtf8(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // The prefix is ignored, so "s:Envelope" and "soap:Envelope" both match "Envelope"; the
    // namespace check tells them apart.
    const QString local = colon < 0 ? name : name.mid(colon + 1);
    if (!localName.isEmpty() && local != localName)
        throw ENetError(TNetError::BadAnswer, RootText(localName, local));
    if (!nameSpace.isEmpty()) {
        const QString found = XmlNamespaceOf(node);
        if (found != nameSpace)
            throw ENetError(TNetError::BadAnswer, NamespaceText(found));
    }
}

void TNetPolicy::CheckXmlRoot(pugi::xml_node root) const
{
    // With no expectation set even a null root passes, which CheckXmlElement would reject.
    if (ExpectedRoot.isEmpty() && ExpectedNamespace.isEmpty())
        return;
    CheckXmlElement(root, ExpectedRoot, ExpectedNamespace);
}

QString TNetPolicy::DeadlineText(int ms)
{
    // Rounds up to whole seconds, so 1500 ms reads as 2 and 1 ms never as 0.
    return QStringLiteral("A szolgáltatás nem válaszolt %1 másodpercen belül; a hívás megszakadt.")
        .arg((ms + 999) / 1000);
}

QString TNetPolicy::LowSpeedText(qint64 bytes, int ms)
{
    // The text names the seconds first, so the arguments go in the reverse of the parameter order.
    return QStringLiteral("A szolgáltatás válasza túl lassan érkezik (%1 másodperc alatt kevesebb mint %2 bájt); "
                          "a hívás megszakadt.")
        .arg((ms + 999) / 1000)
        .arg(bytes);
}

QString TNetPolicy::TooLargeText(qint64 limit)
{
    return QStringLiteral("A szolgáltatás válasza nagyobb a megengedett %1 bájtnál; a hívás megszakadt.").arg(limit);
}

QString TNetPolicy::StatusText(int status)
{
    return QStringLiteral("A szolgáltatás HTTP %1 hibát adott.").arg(status);
}

QString TNetPolicy::NamespaceText(const QString& found)
{
    return QStringLiteral("A válasz nem a várt névtérben érkezett (%1).")
        .arg(found.isEmpty() ? QStringLiteral("névtér nélkül") : found);
}

QString TNetPolicy::RootText(const QString& expected, const QString& found)
{
    // Both values are filled in by one arg() call, so a "%2" inside the first is not taken for a
    // placeholder.
    return QStringLiteral("A válasz nem a várt %1 elem (hanem: %2).")
        .arg(expected, found.isEmpty() ? QStringLiteral("üres") : found);
}

QString TNetPolicy::TruncatedText()
{
    return QStringLiteral("A szolgáltatás válasza csonka; a hívás megszakadt.");
}
