// The NF-e of a stand-alone note, made by the server when the note is closed without
// divergences (TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA calls it), as a plant's server
// does: the TALVO_NFE.NOTA_FISCAL row kept as an outgoing NF-e ('NS'), typed ('D'), linked
// from the note, its header and lines from the note (PKG_NOTA_FISCAL.GERAR_NFE,
// PKG_ITEM_NOTA.GERAR_ITEM_NFE) and, for a goods note, its access key
// (TALVO_MAT.CHAVE_ACESSO_NFE).
//
// Numbering: the table of NF-e is locked while the number is checked and the row written,
// so two desktops closing at once take turns; the note is read under the lock, so the
// second to close one note finds the NF-e the first made for it. A number that another note's NF-e of the
// company's series already carries (two notes numbered from the same highest number before
// either was closed) is replaced by the next free one (TALVO_MAT.GERAR_NUMERO_NFE, or past
// the highest NF-e of the series), on the note too.
//
// A note that already has its NF-e gets header and lines again while that NF-e is still
// typed; one sent, authorised, cancelled or denied is left alone. Nothing is made for a
// company that does not issue NF-e, a note printed by hand or a document without fiscal
// validity.

#include "database/packages/PackageSupport.h"

#include <algorithm>

namespace talvo::database {

namespace {


void chama(oracle::CallContext& c, const char* procedimento, QVariantList argumentos)
{
    const oracle::DbProcedure* p = oracle::Registry::instance().procedure(procedimento);
    if (!p)
        throw oracle::makeError(20001, std::string(procedimento) + " não está instalado.");
    (*p)(c, argumentos);
}

qlonglong semMilhao(qlonglong numero)
{
    return numero >= 1000000 && numero % 1000000 == 0 ? numero + 1 : numero;
}

// The note's row as the NF-e needs it; empty when there is no such note.
QVariantList leNota(oracle::Connection& cn, const QVariant& nota)
{
    auto st = cn.prepare(
        "SELECT NS.CODIGO_EMPRESA, NS.SERIE, NS.NOTA_SAIDA, NS.ID_NOTA_FISCAL, NVL(NS.NOTA_MANUAL, 0), NVL(NS.ORIGEM, 'M'), "
        "NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0), NVL(C.NOTA_SERVICO_ELETRONICA, 0), NVL(C.NFE_PRODUTOR_RURAL, 0), "
        "C.ID_MODELO_DOCUMENTO_EFD, NVL(P.UTILIZA_NFE, 0), NS.SEQUENCIAL_CATEGORIA_PEDIDO, NS.DATA_EMISSAO, NS.VALOR_TOTAL "
        "FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.CATEGORIA_PEDIDO C, TALVO_VEN.PARAMETROS P "
        "WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1 AND C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO "
        "AND P.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA");
    st->bind(1, nota);
    QVariantList n;
    if (st->step())
        for (int i = 0; i < 14; ++i)
            n << st->value(i);
    return n;
}

bool semNFe(const QVariantList& n)
{
    return n[10].toInt() != 1 || n[4].toInt() == 1 || n[5].toString() != QLatin1String("M") || n[6].toInt() == 1;
}

void geraNFe(oracle::CallContext& c, const QVariant& nota)
{
    oracle::Connection& cn = c.connection;
    QVariantList n = leNota(cn, nota);
    if (n.isEmpty() || semNFe(n))
        return;
    executa(cn, "LOCK TABLE TALVO_NFE.NOTA_FISCAL IN EXCLUSIVE MODE", {});
    // Read again under the lock: another desktop closing this note may have made its NF-e
    // (and renumbered it) while this one waited.
    n = leNota(cn, nota);
    if (n.isEmpty() || semNFe(n))
        return;
    const QVariant empresa = n[0], serie = n[1];
    const bool servico = n[7].toInt() == 1;
    const QString especie = servico ? QStringLiteral("NFSE") : QStringLiteral("NFE");
    auto linhas = [&] {
        chama(c, "TALVO_NFE.PKG_NOTA_FISCAL.GERAR_NFE", {nota, QStringLiteral("A"), 1});
        auto itens = cn.prepare("SELECT SEQUENCIAL_ITEM_NOTA_SERVICO FROM TALVO_MAT.ITEM_NOTA_SERVICO "
                                "WHERE SEQUENCIAL_NOTA_SAIDA = ?1 ORDER BY CONTADOR, SEQUENCIAL_ITEM_NOTA_SERVICO");
        itens->bind(1, nota);
        QVariantList ids;
        while (itens->step())
            ids << itens->value(0);
        itens.reset();
        for (const QVariant& item : ids)
            chama(c, "TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", {item, QStringLiteral("A"), 1});
    };
    if (!n[3].isNull()) {
        const QVariant situacao =
            scalar(cn, "SELECT NVL(SITUACAO, 'D') FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = ?1", {n[3]});
        if (!situacao.isNull()) {
            if (situacao.toString() == QLatin1String("D"))
                linhas();
            return;
        }
    }

    QVariant numero = n[2];
    const bool ocupado =
        numero.isNull()
        || scalar(cn,
                  "SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = ?1 AND SERIE = ?2 "
                  "AND NUMERO_DOCUMENTO = ?3 AND TIPO_DOCUMENTO = 1 AND UPPER(NVL(ESPECIE, 'NFE')) = ?4 "
                  "AND NVL(SEQUENCIAL_NOTA, -1) <> ?5",
                  {empresa, serie, numero, especie, nota})
                   .toLongLong()
               > 0;
    if (ocupado) {
        const QString tipo = servico ? QStringLiteral("NFS") : n[8].toInt() == 1 ? QStringLiteral("NSP") : QStringLiteral("NS");
        // The kind is one of three words of this routine's own; the note gives company and series.
        const qlonglong proximo =
            scalar(cn,
                   "SELECT TALVO_MAT.GERAR_NUMERO_NFE(N.CODIGO_EMPRESA, '" + tipo.toStdString()
                       + "', N.SERIE) FROM TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1",
                   {nota})
                .toLongLong();
        const qlonglong depoisDaMaior =
            scalar(cn,
                   "SELECT NVL(MAX(NUMERO_DOCUMENTO), 0) + 1 FROM TALVO_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = ?1 "
                   "AND SERIE = ?2 AND TIPO_DOCUMENTO = 1 AND UPPER(NVL(ESPECIE, 'NFE')) = ?3",
                   {empresa, serie, especie})
                .toLongLong();
        numero = semMilhao(std::max(proximo, depoisDaMaior));
        executa(cn, "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = ?2 WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota, numero});
    }
    const QVariant id = scalar(cn, "SELECT NVL(MAX(ID_NOTA_FISCAL), 0) + 1 FROM TALVO_NFE.NOTA_FISCAL");
    executa(cn,
            "INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, ORIGEM, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
            "ESPECIE, SERIE, NUMERO_DOCUMENTO, CATEGORIA, DATA_EMISSAO, VALOR_TOTAL, SITUACAO, FORMA_EMISSAO, EMITENTE, "
            "USUARIO_CRIACAO, DATA_CRIACAO, ID_MODELO_DOCUMENTO_EFD) "
            "VALUES (?1, ?2, 'NS', ?3, 1, ?4, ?5, ?6, ?7, ?8, ?9, 'D', '1', 0, USER, SYSDATE, ?10)",
            {id, empresa, nota, especie, serie, numero, n[11], n[12], n[13], n[9]});
    executa(cn, "UPDATE TALVO_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = ?2 WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota, id});
    linhas();
    if (!servico)
        executa(cn,
                "UPDATE TALVO_NFE.NOTA_FISCAL SET CHAVE_ACESSO = TALVO_MAT.CHAVE_ACESSO_NFE(SEQUENCIAL_NOTA, 'S') "
                "WHERE ID_NOTA_FISCAL = ?1",
                {id});
}

} // namespace

void geraNFeNotaAvulsa(oracle::CallContext& c, const QVariant& sequencialNotaSaida)
{
    // Outside a transaction the lock and the rows are committed here, so the other
    // desktops wait only as long as this numbering.
    naTransacao(c.connection, [&] { geraNFe(c, sequencialNotaSaida); });
}

} // namespace talvo::database
