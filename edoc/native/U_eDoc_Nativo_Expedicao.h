#pragma once
// The load tab's mails after a send or a resend: the carrier's notice with each selected
// authorised note's XML and DANFE, and the customers' expedition files. Both run on the
// shared cores; this unit adds what the native window attaches and where it writes.

namespace talvo::db {
class Query;
}

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// `selecao`: the window's selected NF-e (SITUACAO, ID_NOTA_FISCAL, CHAVE_ACESSO, ARQUIVO_NFE,
// CODIGO_EMPRESA).
void EnviarEmailTransportadora(TF_eDoc_Nativo& janela, db::Query& selecao);
// Every selected note, whatever its status, whose customer asked for the file.
void enviarArquivoExpedicao(TF_eDoc_Nativo& janela, db::Query& selecao);

void registrarExpedicaoNativa();

} // namespace talvo::edoc::nativo
