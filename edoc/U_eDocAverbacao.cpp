#include "edoc/U_eDocAverbacao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"

namespace talvo::edoc {

AverbacaoCTe::AverbacaoCTe(db::Database* banco) : banco_(banco) {}

db::Database& AverbacaoCTe::banco()
{
    return banco_ ? *banco_ : frame::Data_Base();
}

void AverbacaoCTe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

void AverbacaoCTe::averbaCTes(const std::vector<CTeSelecionado>& ctes)
{
    for (const CTeSelecionado& c : ctes) {
        const bool cancelamento = c.situacao == QLatin1String("C");
        const QString operacao = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const TXMLAverbacao r = averbar ? averbar(cancelamento ? 1 : 0, c.id_cte)
                                        : AverbarSeguroCTe(cancelamento ? 1 : 0, c.id_cte, banco_);
        // "001" (already registered) comes back as registered with the earlier protocol;
        // nothing of it is stored, the row keeps what an earlier run wrote
        if (r.CodigoErro == QLatin1String("001") && !jaAverbadoComoSucesso) {
            log(QString(), kCorErro);
            log(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + QStringLiteral(". Erro: ") + r.CodigoErro
                    + QStringLiteral(" | ") + r.DescCompletaErro,
                kCorErro);
            continue;
        }
        switch (r.tipoRetorno) {
        case trAverbado:
            log(QString(), kCorSucesso);
            gravaRetornoAverbacao(r, cancelamento, c.id_cte);
            log(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + QLatin1Char(' ') + operacao
                    + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                kCorSucesso);
            break;
        case trErroAverbacao:
            log(QString(), kCorErro);
            gravaRetornoAverbacao(r, cancelamento, c.id_cte);
            log(QStringLiteral("Averbação Seguro. CTe ") + c.numero_documento + QStringLiteral(". Erro: ")
                    + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro,
                kCorErro);
            break;
        case trTeste:
            log(QString(), kCorSucesso);
            gravaRetornoAverbacao(r, cancelamento, c.id_cte);
            log(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc
                    + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                kCorSucesso);
            break;
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

void AverbacaoCTe::gravaRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double idCte)
{
    const bool sucesso = r.tipoRetorno == trAverbado || r.tipoRetorno == trTeste;
    const QString situacao = sucesso ? (cancelamento ? QStringLiteral("C") : QStringLiteral("A")) : QStringLiteral("P");
    const QString data = !r.DataAverbacao.trimmed().isEmpty()
                             ? r.DataAverbacao + QLatin1Char(' ') + r.HoraAverbacao
                             : format::DateTimeToStr(frame::DataServidor());
    db::Query q;
    q.SetDatabase(&banco());
    if (situacao == QLatin1String("C")) {
        q.SQL().setLines({
            QStringLiteral("UPDATE talvo_fis.cte_seguro"),
            QStringLiteral("   SET xml_retorno_cancelamento = :xml_retorno,"),
            QStringLiteral("       numero_averbacao = :numero_averbacao,"),
            QStringLiteral("       usuario_cancelamento = user,"),
            QStringLiteral("       data_cancelamento = to_date(:data, 'DD/MM/YYYY HH24:MI:SS'),"),
            QStringLiteral("       situacao_averbacao = 'C'"),
            QStringLiteral(" WHERE id_cte = :id_cte"),
        });
        q.ParamByName(QStringLiteral("xml_retorno"))->SetAsMemo(r.XML);
        q.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
        q.ParamByName(QStringLiteral("data"))->SetAsString(data);
        q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        q.ExecSQL();

        db::Query busca;
        busca.SetDatabase(&banco());
        busca.SQL().setLines({
            QStringLiteral("SELECT msa.id_mdfe_seguro_averbacao"),
            QStringLiteral("  FROM talvo_fis.mdfe_documento md, talvo_fis.mdfe_seguro ms, talvo_fis.mdfe_seguro_averbacao msa"),
            QStringLiteral(" WHERE md.id_cte = :id_cte"),
            QStringLiteral("   AND ms.id_mdfe = md.id_mdfe"),
            QStringLiteral("   AND msa.id_mdfe_seguro = ms.id_mdfe_seguro"),
            QStringLiteral("   AND msa.numero_averbacao = :numero_averbacao"),
            QStringLiteral(" ORDER BY msa.id_mdfe_seguro_averbacao"),
        });
        busca.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        busca.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
        busca.Open();
        if (!busca.IsEmpty()) {
            busca.First();
            db::Query Q_ExcluiAverbacao;
            Q_ExcluiAverbacao.SetDatabase(&banco());
            Q_ExcluiAverbacao.SQL().setLines({
                QStringLiteral("BEGIN"),
                QStringLiteral("  DELETE FROM talvo_fis.mdfe_seguro_averbacao"),
                QStringLiteral("   WHERE id_mdfe_seguro_averbacao = :id_mdfe_seguro_averbacao;"),
                QStringLiteral("  COMMIT;"),
                QStringLiteral("END;"),
            });
            Q_ExcluiAverbacao.ParamByName(QStringLiteral("id_mdfe_seguro_averbacao"))
                ->SetAsFloat(busca.FieldByName(QStringLiteral("ID_MDFE_SEGURO_AVERBACAO"))->AsFloat());
            Q_ExcluiAverbacao.ExecSQL();
        }
        return;
    }
    if (situacao == QLatin1String("A")) {
        q.SQL().setLines({
            QStringLiteral("UPDATE talvo_fis.cte_seguro"),
            QStringLiteral("   SET origem_averbacao = 'A',"),
            QStringLiteral("       xml_retorno_averbacao = :xml_retorno,"),
            QStringLiteral("       numero_averbacao = :numero_averbacao,"),
            QStringLiteral("       usuario_averbacao = user,"),
            QStringLiteral("       data_averbacao = to_date(:data, 'DD/MM/YYYY HH24:MI:SS'),"),
            QStringLiteral("       situacao_averbacao = 'A'"),
            QStringLiteral(" WHERE id_cte = :id_cte"),
        });
        q.ParamByName(QStringLiteral("xml_retorno"))->SetAsMemo(r.XML);
        q.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
        q.ParamByName(QStringLiteral("data"))->SetAsString(data);
        q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        q.ExecSQL();

        db::Query viagem;
        viagem.SetDatabase(&banco());
        viagem.SQL().setLines({
            QStringLiteral("UPDATE talvo_fis.cte_viagem_pedido_seguro ps"),
            QStringLiteral("   SET numero_averbacao = :numero_averbacao"),
            QStringLiteral(" WHERE ps.id_cte_viagem_pedido IN (SELECT vp.id_cte_viagem_pedido FROM talvo_fis.cte_viagem_pedido vp"),
            QStringLiteral("                                    WHERE vp.id_cte = :id_cte)"),
            QStringLiteral("   AND ps.id_seguradora IN (SELECT s.id_seguradora FROM talvo_fis.cte_seguro s WHERE s.id_cte = :id_cte)"),
        });
        viagem.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
        viagem.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        viagem.ExecSQL();

        db::Query busca;
        busca.SetDatabase(&banco());
        busca.SQL().setLines({
            QStringLiteral("SELECT ms.id_mdfe_seguro"),
            QStringLiteral("  FROM talvo_fis.mdfe_documento md, talvo_fis.mdfe_seguro ms"),
            QStringLiteral(" WHERE md.id_cte = :id_cte"),
            QStringLiteral("   AND ms.id_mdfe = md.id_mdfe"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM talvo_fis.mdfe_seguro_averbacao msa"),
            QStringLiteral("                    WHERE msa.id_mdfe_seguro = ms.id_mdfe_seguro"),
            QStringLiteral("                      AND msa.numero_averbacao = :numero_averbacao)"),
            QStringLiteral(" ORDER BY ms.id_mdfe_seguro"),
        });
        busca.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        busca.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
        busca.Open();
        if (!busca.IsEmpty()) {
            busca.First();
            db::Query Q_insereAverbacao;
            Q_insereAverbacao.SetDatabase(&banco());
            Q_insereAverbacao.SQL().setLines({
                QStringLiteral("BEGIN"),
                QStringLiteral("  INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)"),
                QStringLiteral("  VALUES (talvo_fis.sq_mdfe_seguro_averbacao.NEXTVAL, :id_mdfe_seguro, :numero_averbacao);"),
                QStringLiteral("  COMMIT;"),
                QStringLiteral("END;"),
            });
            Q_insereAverbacao.ParamByName(QStringLiteral("id_mdfe_seguro"))
                ->SetAsFloat(busca.FieldByName(QStringLiteral("ID_MDFE_SEGURO"))->AsFloat());
            Q_insereAverbacao.ParamByName(QStringLiteral("numero_averbacao"))->SetAsString(r.ProtocoloAverbacao);
            Q_insereAverbacao.ExecSQL();
        }
        return;
    }
    q.SQL().setLines({
        QStringLiteral("UPDATE talvo_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = :id_cte"),
    });
    q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    q.ExecSQL();
}

std::vector<double> AverbacaoCTe::ctesPendentesAverbacao()
{
    db::Query Q_CtePendenteAverbacaoSeguro;
    Q_CtePendenteAverbacaoSeguro.SetDatabase(&banco());
    Q_CtePendenteAverbacaoSeguro.SQL().setLines({
        QStringLiteral("SELECT cte.id_cte"),
        QStringLiteral("  FROM talvo_fis.cte cte, talvo_fis.cte_seguro s, talvo_fis.seguradora seg"),
        QStringLiteral(" WHERE cte.situacao = 'C'"),
        QStringLiteral("   AND s.id_cte = cte.id_cte"),
        QStringLiteral("   AND s.id_cte_seguro = (SELECT MIN(s2.id_cte_seguro) FROM talvo_fis.cte_seguro s2"),
        QStringLiteral("                           WHERE s2.id_cte = cte.id_cte"),
        QStringLiteral("                             AND s2.responsavel_seguro = 4"),
        QStringLiteral("                             AND s2.situacao_averbacao = 'P'"),
        QStringLiteral("                             AND s2.xml_retorno_averbacao IS NOT NULL)"),
        QStringLiteral("   AND seg.id_seguradora = s.id_seguradora"),
        QStringLiteral("   AND seg.bo_enviar_averbacao_pendente = 1"),
        QStringLiteral("   AND ABS(TRUNC(SYSDATE) - TRUNC(cte.data_emissao)) <= seg.numero_dia_envio"),
        QStringLiteral(" ORDER BY cte.id_cte"),
    });
    Q_CtePendenteAverbacaoSeguro.Open();
    std::vector<double> ids;
    for (Q_CtePendenteAverbacaoSeguro.First(); !Q_CtePendenteAverbacaoSeguro.Eof(); Q_CtePendenteAverbacaoSeguro.Next())
        ids.push_back(Q_CtePendenteAverbacaoSeguro.FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
    return ids;
}

} // namespace talvo::edoc
