#pragma once
// One running copy per program and program folder: a lock file, so a crash
// leaves no stale lock behind.
#include <QString>
#include <memory>

class QLockFile;

class tek_kopya_kilidi {
public:
    // `program` names the program (Tarsolin, Pirvaska); `klasor` its folder.
    tek_kopya_kilidi(const QString& program, const QString& klasor);
    ~tek_kopya_kilidi();
    // True when this process now holds the lock (no other copy runs).
    bool al();
    QString dosya() const { return dosya_; }

private:
    QString dosya_;
    std::unique_ptr<QLockFile> kilit_;
};
