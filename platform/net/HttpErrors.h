#pragma once
// Translation of libcurl's outcome into the layer's typed errors, with the texts that the
// business code inspects (the old socket layer's wording: "Socket Error # 10061" ...).

#include "platform/net/HttpTypes.h"

namespace talvo::net {

// The host a request tried ("nfe.example.com:443") and the interface language of the code
// that sent it: a failure to reach the host names it, in that language.
struct Peer {
    QString host;
    int language;
};

// curlCode: a CURLcode; osErrno: CURLINFO_OS_ERRNO; connected: whether a connection was
// established before the failure (tells a connect time-out from a read time-out);
// replyCapped: the write callback refused data past the size cap; fileFailed: the download
// file could not be written. The socket errors keep their first line, "Socket Error # <n>";
// the line after it is the message table's. The other texts stay the socket layer's own
// English, which the integration logs and their readers compare.
HttpError transportError(int curlCode, long osErrno, bool connected, const QString& detail, const Peer& peer,
                         bool replyCapped = false, qint64 cap = 0, bool fileFailed = false);

// The status error of a reply that arrived whole with a status of 400 or above.
HttpError statusError(int status, const QString& statusLine);

} // namespace talvo::net
