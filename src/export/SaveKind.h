#pragma once

// The two views of the result list that can be saved: the bare account
// numbers (the address before the at-sign) or the whole mailbox addresses.
enum class SaveKind { AccountNumbers, MailboxAddresses };
