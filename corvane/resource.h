// The numbers of the resources and controls in corvane.rc.
#pragma once

#define IDD_CORVANE_DIALOG 102
#define IDI_CORVANE 128

#define IDC_SLOT 1000
#define IDC_TIMEOUT 1001
#define IDC_CONFIG_WDT 1002
#define IDC_RESET_WDT 1003
#define IDC_GET_WDT_CONFIG 1004
#define IDC_REFRESH_WDT 1005
#define IDC_READ_STATUS 1006
#define IDC_STATUS_FIELD 1007
