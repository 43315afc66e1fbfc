/**
 * @file backup.h
 * Backups of inputs that are replaced in place, with an MD5 sidecar that
 * tells whether the backup already holds the input's bytes.
 */
#ifndef QUORVEL_BACKUP_H_INCLUDED
#define QUORVEL_BACKUP_H_INCLUDED

#include <cstdint>
#include <vector>


/**
 * Makes sure NAME + ".qvl-backup~" holds data: nothing is written when the
 * digest file NAME + ".qvl-backup.md5~" already names data's digest and the
 * backup holds exactly data. A written backup gets filename's permission
 * bits. 0 when the backup is in place, 74 (reported and counted) when
 * writing it failed.
 */
int backup_copy_file(const char *filename, const std::vector<std::uint8_t> &data);

/**
 * Writes the digest file NAME + ".qvl-backup.md5~" from the current bytes of
 * filename, with filename's permission bits. False, reported and counted,
 * when filename cannot be read or the digest file cannot be written: the
 * backup is then not described and the input must not be replaced.
 */
bool backup_create_md5_file(const char *filename);

#endif /* QUORVEL_BACKUP_H_INCLUDED */
