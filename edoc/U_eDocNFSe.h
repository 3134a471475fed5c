#pragma once
// The NFS-e tab of the manager-mode window: the list of the notes the caller put under a
// key, and the send, resolve, discard and mail through the manager's NFS-e service (the
// widget-free road is the native window's, with the city of Birigui's own layout).

#include "edoc/native/U_eDoc_Nativo_NFSe.h"

#include <QStringList>

namespace talvo::edoc {

// The Q_NFSe statement (bind :id_nota_fiscal is the key of TALVO.CLAUSULA_IN).
QStringList sqlNFSe();

// The city of the manager-mode window whose service takes its own RPS layout.
nativo::CidadeLayoutNFSe cidadeBirigui();

} // namespace talvo::edoc
