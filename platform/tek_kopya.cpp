#include "platform/tek_kopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

tek_kopya_kilidi::tek_kopya_kilidi(const QString& program, const QString& klasor)
{
    const QByteArray ozet =
        QCryptographicHash::hash(QDir::cleanPath(klasor).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    dosya_ = QDir::tempPath() + QStringLiteral("/%1-%2.lock").arg(program, QString::fromLatin1(ozet));
    kilit_ = std::make_unique<QLockFile>(dosya_);
    kilit_->setStaleLockTime(0);
}

tek_kopya_kilidi::~tek_kopya_kilidi() = default;

bool tek_kopya_kilidi::al() { return kilit_->isLocked() || kilit_->tryLock(0); }
