#pragma once
// The certificate window the document windows' Certificados button opens for each
// selected note. Each library that carries the document windows (both plug-ins, the
// host's own copy) fills the hook once its frame stands.

namespace talvo::layouts::certificates {

void registrarCertificadoInspecao();

} // namespace talvo::layouts::certificates
