/*
 * Maps the errno code of a failed file operation to the text shown to the user. Reading and
 * writing group the codes differently, and a code without a case of its own gets a general
 * message.
 */
#include "core/file_messages.h"

#include <cerrno>

namespace velm {
namespace {

std::string NotFoundMessage(const std::string& path) {
  return path + "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
}

}  // namespace

std::string ReadFailureMessage(const FileError& error) {
  switch (error.code) {
    case ENOENT:
    // ENOTDIR means that something used as a folder in the path is not one, so the file cannot be
    // there either.
    case ENOTDIR:
      return NotFoundMessage(error.path);
    case EACCES:
    case EPERM:
    // Another program is writing it, or holds it to write.
    case EBUSY:
    case EWOULDBLOCK:
      return "Unable to read from " + error.path + ", it is opened by someone else.";
    default:
      return kFailedToOpenDocument;
  }
}

std::string WriteFailureMessage(const FileError& error) {
  switch (error.code) {
    case ENOENT:
    case ENOTDIR:
      return NotFoundMessage(error.path);
    case EACCES:
    case EPERM:
    case EROFS:
      return "Unable to write to " + error.path + ", it is read-only or opened by someone else.";
    case ENOSPC:
    // A used-up disk quota is reported like a full disk.
    case EDQUOT:
      return "Destination disk drive is full.";
    default:
      return "An unexpected error occurred while writing " + error.path + ".";
  }
}

}  // namespace velm
