#pragma once
// The two routines the layouts of the host's certificate window share, each on the
// window object itself: the several-consignees check after every item row, and the
// Ormelo certificate's data block.

#include "platform/plugin/PrintForm.h"

namespace talvo::layouts::certificados2 {

// Refreshes the current consignee and destination and, the first time in a run, decides
// whether the data blocks print "DIVERSOS".
void VerificaDiversosCertificado(plugin::PrintForm& janela);

// The Ormelo data block on lines 22 to 34, every column from the window's ColunaBase.
void ImprimeDadosCertificadoOrmelo(plugin::PrintForm& janela);

} // namespace talvo::layouts::certificados2
