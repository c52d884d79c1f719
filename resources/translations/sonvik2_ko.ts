<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Sonvik2</source>
        <translation>Sonvik2 정보</translation>
    </message>
    <message>
        <source>Sonvik2N Version 1.5 Build 118</source>
        <translation>Sonvik2N 버전 1.5 빌드 118</translation>
    </message>
    <message>
        <source>Channel database editor for digital satellite receivers</source>
        <translation>디지털 위성 수신기용 채널 데이터베이스 편집기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BulkEditCommands</name>
    <message>
        <source>No database is loaded: there are no names to replace.</source>
        <translation>불러온 데이터베이스가 없습니다: 바꿀 이름이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n names replaced.</source>
        <translation>
            <numerusform>이름 %n개를 바꿨습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No database is loaded: there are no programs to import into.</source>
        <translation>불러온 데이터베이스가 없습니다: 가져올 대상 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV 가져오기</translation>
    </message>
    <message>
        <source>The CSV file cannot be imported.</source>
        <translation>CSV 파일을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing.</source>
        <translation>CSV 파일로 바뀌는 것이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n programs read from %1.</source>
        <translation>
            <numerusform>%1에서 프로그램 %n개를 읽었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelPage</name>
    <message>
        <source>Group/Channel</source>
        <translation>그룹/채널</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/라디오</translation>
    </message>
    <message>
        <source>- &gt;</source>
        <translation>- &gt;</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>즐겨찾기 그룹</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>연령 제한</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>비디오 PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>텔레텍스트 PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>오디오 PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>서비스 ID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>찾기 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rows whose name contains the text stay; Esc clears it.</source>
        <translation>이름에 이 텍스트가 들어 있는 행만 남습니다. Esc로 지웁니다.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Compare With</source>
        <translation>비교할 파일</translation>
    </message>
    <message>
        <source>The file cannot be compared.</source>
        <translation>파일을 비교할 수 없습니다.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>%1과(와) 비교</translation>
    </message>
    <message>
        <source>Changes Since Saved</source>
        <translation>저장 이후 변경 내용</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>찾기(&amp;F):</translation>
    </message>
    <message>
        <source>Name, field or list</source>
        <translation>이름, 필드 또는 목록</translation>
    </message>
    <message>
        <source>Find among the differences</source>
        <translation>차이 항목에서 찾기</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>차이</translation>
    </message>
    <message>
        <source>Double-click an item of the open document to select it in its page.</source>
        <translation>열린 문서의 항목을 두 번 클릭하면 해당 페이지에서 선택됩니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ConvertModelDialog</name>
    <message>
        <source>Convert To Model</source>
        <translation>모델로 변환</translation>
    </message>
    <message>
        <source>Convert the database to the receiver model:</source>
        <translation>데이터베이스를 다음 수신기 모델로 변환:</translation>
    </message>
    <message>
        <source>Receiver models</source>
        <translation>수신기 모델</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>The converted database is untitled: Save asks for a new file name.</source>
        <translation>변환된 데이터베이스에는 이름이 없습니다. 저장할 때 새 파일 이름을 묻습니다.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>중복 찾기</translation>
    </message>
    <message>
        <source>Duplicate programs</source>
        <translation>중복 프로그램</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Frequency/Pol.</source>
        <translation>주파수/편파</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>서비스 ID</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>EditProgramsDialog</name>
    <message>
        <source>Edit Programs</source>
        <translation>프로그램 편집</translation>
    </message>
    <message>
        <source>The changes go into every selected program.</source>
        <translation>변경 내용은 선택한 모든 프로그램에 적용됩니다.</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>연령 제한</translation>
    </message>
    <message>
        <source>Partly checked or (keep): each program keeps its own value.</source>
        <translation>부분 선택 또는 (유지): 각 프로그램이 자신의 값을 유지합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>No database is loaded: there is nothing to convert.</source>
        <translation>불러온 데이터베이스가 없습니다. 변환할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Converted to %1.</source>
        <translation>%1(으)로 변환했습니다.</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to reorder.</source>
        <translation>불러온 데이터베이스가 없습니다. 정렬할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>다음 파일의 순서 적용</translation>
    </message>
    <message>
        <source>The reference list cannot be used.</source>
        <translation>기준 목록을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to export.</source>
        <translation>불러온 데이터베이스가 없습니다. 내보낼 것이 없습니다.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Failed to export the programs.</source>
        <translation>프로그램을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The programs were exported to %1.</source>
        <translation>프로그램을 %1(으)로 내보냈습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Converted to %1; %n satellite names were cut to %2 bytes.</source>
        <translation>
            <numerusform>%1(으)로 변환했습니다. 위성 이름 %n개를 %2바이트로 잘랐습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The user&apos;s guide was not found. Sonvik2 looked for it at:
%1

It is installed with Sonvik2; a system set up to leave out documentation does not have it.</source>
        <translation>사용자 설명서를 찾을 수 없습니다. Sonvik2가 찾아본 곳:
%1

사용자 설명서는 Sonvik2와 함께 설치됩니다. 문서를 빼고 설치하도록 설정된 시스템에는 없습니다.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The user&apos;s guide is %1.</source>
        <translation>웹 페이지를 보여 줄 프로그램을 찾을 수 없습니다. 사용자 설명서는 %1입니다.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>No database is loaded: there is nothing to import into.</source>
        <translation>불러온 데이터베이스가 없습니다: 가져올 곳이 없습니다.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import From</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Satellites to import</source>
        <translation>가져올 위성</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>이미 있음</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>즐겨찾기 그룹</translation>
    </message>
    <message>
        <source>Add the programs of the file&apos;s favourite groups to the groups of the same name, creating those the document lacks</source>
        <translation>파일의 즐겨찾기 그룹에 있는 프로그램을 같은 이름의 그룹에 추가하고, 문서에 없는 그룹은 새로 만듭니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PortSettingDialog</name>
    <message>
        <source>COM port Setting</source>
        <translation>COM 포트 설정</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PositionDialog</name>
    <message>
        <source>Move To Position</source>
        <translation>위치로 이동</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>From 1 to the number of entries.</source>
        <translation>1부터 항목 수까지.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2쪽 중 %1쪽</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (계속)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>서비스 ID</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>TV List</source>
        <translation>TV 목록</translation>
    </message>
    <message>
        <source>Radio List</source>
        <translation>라디오 목록</translation>
    </message>
    <message>
        <source>Favourite Group</source>
        <translation>즐겨찾기 그룹</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to print.</source>
        <translation>불러온 데이터베이스가 없습니다. 인쇄할 것이 없습니다.</translation>
    </message>
    <message>
        <source>The lists could not be printed: the printer did not start.</source>
        <translation>목록을 인쇄하지 못했습니다. 프린터가 시작되지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%n쪽을 인쇄했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramInfoDialog</name>
    <message>
        <source>Program Info</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>연령 제한</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>비디오 PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>오디오 PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>서비스 ID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>텔레텍스트 PID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>There is no database to search yet.</source>
        <translation>아직 검색할 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>No duplicate programs were found.</source>
        <translation>중복 프로그램을 찾지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate programs deleted.</source>
        <translation>
            <numerusform>중복 프로그램 %n개를 삭제했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiveDialog</name>
    <message>
        <source>Receive</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ReplaceNamesDialog</name>
    <message>
        <source>Replace in Names</source>
        <translation>이름에서 바꾸기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>바꿀 내용</translation>
    </message>
    <message>
        <source>Names of</source>
        <translation>이름 범위</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>즐겨찾기 그룹</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>찾을 텍스트를 입력하십시오.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SatellitePage</name>
    <message>
        <source>Satellite/Transponder</source>
        <translation>위성/트랜스폰더</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>위성 이름</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>주파수 </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>심볼</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>편파</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>위성 정보</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB 종류</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>유니버설</translation>
    </message>
    <message>
        <source>LNB Freq. High</source>
        <translation>LNB 주파수 높음</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB 주파수 낮음</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>DiSEqC 포트</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>포트 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>포트 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>포트 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>포트 4</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>0/12 V</source>
        <translation>0/12 V</translation>
    </message>
    <message>
        <source>0 V</source>
        <translation>0 V</translation>
    </message>
    <message>
        <source>12 V</source>
        <translation>12 V</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>모터</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>찾기 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Rows whose name contains the text stay; Esc clears it.</source>
        <translation>이름에 이 텍스트가 들어 있는 행만 남습니다. Esc로 지웁니다.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Rows whose frequency contains the text stay; Esc clears it.</source>
        <translation>주파수에 이 텍스트가 들어 있는 행만 남습니다. Esc로 지웁니다.</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>경과</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>예상</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>보내는 중</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>패킷</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>직렬 포트</translation>
    </message>
    <message>
        <source>Code page of names</source>
        <translation>이름의 코드 페이지</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>TransponderInfoDialog</name>
    <message>
        <source>Transponder Info.</source>
        <translation>트랜스폰더 정보</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>주파수(MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>심볼 레이트</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>편파</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TransponderUpdateDialog</name>
    <message>
        <source>Update Transponders</source>
        <translation>트랜스폰더 업데이트</translation>
    </message>
    <message>
        <source>Each satellite takes the list entry shown; click an entry to choose another, or &quot;(none)&quot; to leave the satellite as it is.</source>
        <translation>각 위성은 표시된 목록 항목을 사용합니다. 다른 항목을 고르려면 항목을 클릭하고, 위성을 그대로 두려면 &quot;(없음)&quot;을 고르십시오.</translation>
    </message>
    <message>
        <source>Satellites and the list entries they take</source>
        <translation>위성과 각 위성이 사용하는 목록 항목</translation>
    </message>
    <message>
        <source>Remove transponders the list does not have</source>
        <translation>목록에 없는 트랜스폰더 삭제</translation>
    </message>
</context>
<context>
    <name>UpdateTranspondersCommand</name>
    <message>
        <source>No database is loaded: there are no transponders to update.</source>
        <translation>데이터베이스가 로드되지 않았습니다. 업데이트할 트랜스폰더가 없습니다.</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>트랜스폰더 업데이트</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml)</source>
        <translation>트랜스폰더 목록 (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>The transponder list cannot be used.</source>
        <translation>트랜스폰더 목록을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>sonvik</name>
    <message>
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 holds %2 %3; %4 holds at most %5.</source>
        <translation>%1에 %3 %2개가 있습니다. %4에는 최대 %5개까지 들어갑니다.</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Group %1 holds %2 entries; a group of %3 holds at most %4.</source>
        <translation>그룹 %1에 항목이 %2개 있습니다. %3의 그룹에는 최대 %4개까지 들어갑니다.</translation>
    </message>
    <message>
        <source>The header announces a body of %1 bytes; an image holds at most %2 bytes.</source>
        <translation>헤더가 %1바이트의 본문을 알립니다. 이미지는 최대 %2바이트까지입니다.</translation>
    </message>
    <message>
        <source>The image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to save.</source>
        <translation>불러온 데이터베이스가 없습니다. 저장할 것이 없습니다.</translation>
    </message>
    <message>
        <source>The image buffer is too small.</source>
        <translation>이미지 버퍼가 너무 작습니다.</translation>
    </message>
    <message>
        <source>The database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>model 0x209</source>
        <translation>모델 0x209</translation>
    </message>
    <message>
        <source>model 0x8209</source>
        <translation>모델 0x8209</translation>
    </message>
    <message>
        <source>model 0x300005</source>
        <translation>모델 0x300005</translation>
    </message>
    <message>
        <source>model 0x400005</source>
        <translation>모델 0x400005</translation>
    </message>
    <message>
        <source>model 5</source>
        <translation>모델 5</translation>
    </message>
    <message>
        <source>model 0x600005</source>
        <translation>모델 0x600005</translation>
    </message>
    <message>
        <source>model 0x600009</source>
        <translation>모델 0x600009</translation>
    </message>
    <message>
        <source>%1 %2; %3 holds at most %4</source>
        <translation>%2 %1개. %3에는 최대 %4개까지 들어갑니다</translation>
    </message>
    <message>
        <source>group %1 holds %2 entries; %3 holds at most %4 per group</source>
        <translation>그룹 %1에 항목이 %2개 있습니다. %3에는 그룹당 최대 %4개까지 들어갑니다</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to convert.</source>
        <translation>불러온 데이터베이스가 없습니다. 변환할 것이 없습니다.</translation>
    </message>
    <message>
        <source>The database does not fit %1:</source>
        <translation>데이터베이스가 %1에 맞지 않습니다:</translation>
    </message>
    <message>
        <source>JRxThread Create Fail</source>
        <translation>수신 스레드를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>The received database has damaged sections: </source>
        <translation>받은 데이터베이스에 손상된 구역이 있습니다: </translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>수신기 응답 없음: 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>전송을 성공적으로 마쳤습니다.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>전송에 실패했습니다.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>전송 중입니다.</translation>
    </message>
    <message>
        <source>Sending connect request</source>
        <translation>연결 요청 보내는 중</translation>
    </message>
    <message>
        <source>Waiting connect request ack</source>
        <translation>연결 요청 확인 기다리는 중</translation>
    </message>
    <message>
        <source>Sending connect request re ack</source>
        <translation>연결 재확인 보내는 중</translation>
    </message>
    <message>
        <source>Waiting header request</source>
        <translation>헤더 요청 기다리는 중</translation>
    </message>
    <message>
        <source>Sending header request</source>
        <translation>헤더 요청 보내는 중</translation>
    </message>
    <message>
        <source>Waiting header ACK</source>
        <translation>헤더 ACK 기다리는 중</translation>
    </message>
    <message>
        <source>Sending header transfer ACK</source>
        <translation>헤더 전송 ACK 보내는 중</translation>
    </message>
    <message>
        <source>Sending header transfer NACK</source>
        <translation>헤더 전송 NACK 보내는 중</translation>
    </message>
    <message>
        <source>Waiting data request</source>
        <translation>데이터 요청 기다리는 중</translation>
    </message>
    <message>
        <source>Sendig data packet</source>
        <translation>데이터 패킷 보내는 중</translation>
    </message>
    <message>
        <source>Waiting data ACK</source>
        <translation>데이터 ACK 기다리는 중</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>저장하는 동안 기다려 주십시오</translation>
    </message>
    <message>
        <source>Sending data transfer ACK</source>
        <translation>데이터 전송 ACK 보내는 중</translation>
    </message>
    <message>
        <source>Sending data transfer NACK</source>
        <translation>데이터 전송 NACK 보내는 중</translation>
    </message>
    <message>
        <source>Waiting terminate request</source>
        <translation>종료 요청 기다리는 중</translation>
    </message>
    <message>
        <source>Sending success terminate ACK</source>
        <translation>성공 종료 ACK 보내는 중</translation>
    </message>
    <message>
        <source>Sending fail terminate ACK</source>
        <translation>실패 종료 ACK 보내는 중</translation>
    </message>
    <message>
        <source>The receiver ended the transfer after %1 of %2 packets; its channel list may be damaged. Send it again.</source>
        <translation>수신기가 패킷 %2개 중 %1개 후에 전송을 끝냈습니다. 수신기의 채널 목록이 손상되었을 수 있습니다. 다시 보내십시오.</translation>
    </message>
    <message>
        <source>JTxThread Create Fail</source>
        <translation>송신 스레드를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>메모리 오류!</translation>
    </message>
    <message>
        <source>Convert To Model</source>
        <translation>모델로 변환</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>순서 적용</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1 열기 오류!</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>주파수: %1 MHz, 심볼: %2, 편파: %3</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite that has one, or add a transponder first.</source>
        <translation>선택한 위성에 트랜스폰더가 없습니다. 트랜스폰더가 있는 위성을 선택하거나 먼저 트랜스폰더를 추가하십시오.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>양의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>왼쪽에서 선택하십시오</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>이미 있는 이름입니다</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>All-programs</source>
        <translation>전체 프로그램</translation>
    </message>
    <message>
        <source>Add Program refused: the program table is full (this model holds at most %1 programs).</source>
        <translation>프로그램 추가 거부: 프로그램 표가 가득 찼습니다(이 모델은 최대 %1개의 프로그램을 담습니다).</translation>
    </message>
    <message>
        <source>Add Program refused: the %1 list is full (at most %2 entries).</source>
        <translation>프로그램 추가 거부: %1 목록이 가득 찼습니다(최대 %2개 항목).</translation>
    </message>
    <message>
        <source>Add Program refused: the database has no TV, Radio and All-programs lists.</source>
        <translation>프로그램 추가 거부: 데이터베이스에 TV, 라디오, 전체 프로그램 목록이 없습니다.</translation>
    </message>
    <message>
        <source>The favourite group is full (this model holds at most %1 entries per group).</source>
        <translation>즐겨찾기 그룹이 가득 찼습니다(이 모델은 그룹당 최대 %1개 항목을 담습니다).</translation>
    </message>
    <message>
        <source>Add Transponder refused: there is no satellite; add a satellite first.</source>
        <translation>트랜스폰더 추가 거부: 위성이 없습니다. 먼저 위성을 추가하십시오.</translation>
    </message>
    <message>
        <source>Add Transponder refused: the transponder table is full (this model holds at most %1 transponders).</source>
        <translation>트랜스폰더 추가 거부: 트랜스폰더 표가 가득 찼습니다(이 모델은 최대 %1개의 트랜스폰더를 담습니다).</translation>
    </message>
    <message>
        <source>Rename refused: there is no favourite group.</source>
        <translation>이름 변경 거부: 즐겨찾기 그룹이 없습니다.</translation>
    </message>
    <message>
        <source>UPDATE refused: the selected row no longer shows the program in the Info. group; select the program again.</source>
        <translation>적용 거부: 선택한 행이 더 이상 정보 그룹의 프로그램을 보여 주지 않습니다. 프로그램을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Move refused: the list shows only the rows that match its find field; clear the field (Esc) to move entries among all of them.</source>
        <translation>이동 거부: 목록에 찾기 칸과 맞는 행만 보입니다. 모든 행 사이에서 옮기려면 찾기 칸을 지우십시오(Esc).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>위성 추가</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>위성 삭제</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>위성 적용</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>트랜스폰더 추가</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>트랜스폰더 편집</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>트랜스폰더 삭제</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>프로그램 추가</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>프로그램 삭제</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>프로그램 적용</translation>
    </message>
    <message>
        <source>Remove From Group</source>
        <translation>그룹에서 제거</translation>
    </message>
    <message>
        <source>Copy To Group</source>
        <translation>그룹으로 복사</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 변경</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Move Entry</source>
        <translation>항목 이동</translation>
    </message>
    <message>
        <source>Move Entries</source>
        <translation>항목 이동</translation>
    </message>
    <message>
        <source>Sort List</source>
        <translation>목록 정렬</translation>
    </message>
    <message>
        <source>Delete Programs</source>
        <translation>프로그램 삭제</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>중복 삭제</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>a transponder could not be updated</source>
        <translation>트랜스폰더를 업데이트할 수 없었습니다</translation>
    </message>
    <message>
        <source>a transponder could not be deleted</source>
        <translation>트랜스폰더를 삭제할 수 없었습니다</translation>
    </message>
    <message>
        <source>a transponder could not be added</source>
        <translation>트랜스폰더를 추가할 수 없었습니다</translation>
    </message>
    <message>
        <source>%1 updated, %2 unchanged, %3 added</source>
        <translation>%1개 업데이트, %2개 그대로, %3개 추가</translation>
    </message>
    <message>
        <source>, %1 kept</source>
        <translation>, %1개 유지</translation>
    </message>
    <message>
        <source>no position in the name</source>
        <translation>이름에 위치가 없음</translation>
    </message>
    <message>
        <source>no &lt;sat&gt; at %1</source>
        <translation>%1에 &lt;sat&gt; 없음</translation>
    </message>
    <message>
        <source>no transponder in common; choose by hand</source>
        <translation>공통 트랜스폰더 없음. 직접 고르십시오</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>제외됨</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (%1)</source>
        <translation>파일이 올바른 형식의 XML이 아닙니다 (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>루트 요소가 &lt;satellites&gt;가 아니라 &lt;%1&gt;입니다</translation>
    </message>
    <message>
        <source>&lt;sat&gt; without a numeric position</source>
        <translation>숫자 위치가 없는 &lt;sat&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; position %1 is beyond a full circle (at most %2 tenths either way)</source>
        <translation>&lt;sat&gt; 위치 %1은(는) 한 바퀴를 넘습니다 (양쪽으로 최대 0.1도 단위 %2)</translation>
    </message>
    <message>
        <source>The XML parser cannot start.</source>
        <translation>XML 파서를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>List entry</source>
        <translation>목록 항목</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>그대로</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>트랜스폰더 업데이트</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n programs placed by the reference list</source>
        <translation>
            <numerusform>프로그램 %n개 중 %1개를 기준 목록에 따라 배치했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>%n자 이하로 입력하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds no entries</source>
        <translation>그룹 슬롯 %1: 항목 %2 없음: 그룹에 항목이 없습니다</translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds 1 entry (0 to 0)</source>
        <translation>그룹 슬롯 %1: 항목 %2 없음: 그룹에 항목이 1개 있습니다(0~0)</translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds %3 entries (0 to %4)</source>
        <translation>그룹 슬롯 %1: 항목 %2 없음: 그룹에 항목이 %3개 있습니다(0~%4)</translation>
    </message>
    <message>
        <source>group slot %1: TO must be 0 to %2 (the count moves to the end), not %3</source>
        <translation>그룹 슬롯 %1: TO는 %3이(가) 아니라 0~%2여야 합니다(개수는 끝으로 옮깁니다)</translation>
    </message>
    <message>
        <source>a move by %1 places: entries move by -1 or 1</source>
        <translation>%1칸 이동: 항목은 -1 또는 1칸씩 이동합니다</translation>
    </message>
    <message>
        <source>the database already holds %1 %2; %3 holds at most %4</source>
        <translation>데이터베이스에 이미 %2 %1개가 있습니다. %3에는 최대 %4개까지 들어갑니다</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>group slot</source>
        <translation>그룹 슬롯</translation>
    </message>
    <message>
        <source>group slots</source>
        <translation>그룹 슬롯</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds no %3</source>
        <translation>%1 %2 없음: 데이터베이스에 %3이(가) 없습니다</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds 1 %1 (0 to 0)</source>
        <translation>%1 %2 없음: 데이터베이스에 %1이(가) 1개 있습니다(0~0)</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds %3 %4 (0 to %5)</source>
        <translation>%1 %2 없음: 데이터베이스에 %4이(가) %3개 있습니다(0~%5)</translation>
    </message>
    <message>
        <source>the type must be 0 (UNKNOWN), 1 (TV) or 2 (RADIO), not %1</source>
        <translation>종류는 %1이(가) 아니라 0(UNKNOWN), 1(TV) 또는 2(RADIO)여야 합니다</translation>
    </message>
    <message>
        <source>The satellite name &quot;%1&quot; cannot be stored: %2 reads its character &quot;%3&quot;, which begins with the byte 0xBA, as the degree sign.</source>
        <translation>위성 이름 &quot;%1&quot;은(는) 저장할 수 없습니다: %2은(는) 바이트 0xBA로 시작하는 문자 &quot;%3&quot;을(를) 도 기호로 읽습니다.</translation>
    </message>
    <message>
        <source>satellite %1, &quot;%2&quot;: %3 reads its character &quot;%4&quot;, which begins with the byte 0xBA, as the degree sign</source>
        <translation>위성 %1, &quot;%2&quot;: %3은(는) 바이트 0xBA로 시작하는 문자 &quot;%4&quot;을(를) 도 기호로 읽습니다</translation>
    </message>
    <message>
        <source>The update failed: %1 (%2).</source>
        <translation>업데이트에 실패했습니다: %1 (%2).</translation>
    </message>
    <message>
        <source>The update failed: the database changed since it was planned.</source>
        <translation>업데이트에 실패했습니다: 계획한 뒤 데이터베이스가 바뀌었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>프로그램 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>트랜스폰더 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Read %1, %2 (%3 skipped, %4)</source>
        <extracomment>%1 is &quot;3 satellites&quot;, %2 &quot;120 transponders&quot;, %4 &quot;1 duplicates dropped&quot;.</extracomment>
        <translation>%1, %2 읽음 (%3개 건너뜀, %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>위성 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates dropped</source>
        <translation>
            <numerusform>중복 %n개 버림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 removed (%n programs)</source>
        <translation>
            <numerusform>, %1개 삭제 (프로그램 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n programs)</source>
        <translation>
            <numerusform>%1 (프로그램 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n satellites updated: %2 updated, %3 unchanged, %4 added, %5 kept, %6 removed.</source>
        <extracomment>%2 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>위성 %n개 중 %1개 업데이트: %2 업데이트, %3개 그대로, %4개 추가, %5개 유지, %6개 삭제.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Afterwards %n transponders (this model holds at most %1).</source>
        <translation>
            <numerusform>업데이트 후 트랜스폰더 %n개 (이 모델은 최대 %1개까지 담습니다).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%1 with %n programs)</source>
        <extracomment>%1 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>(%1, 프로그램 %n개 포함)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites updated: %1 updated, %2 added, %3 removed (%4).</source>
        <extracomment>%1 is &quot;4 transponders&quot;, %4 &quot;9 programs&quot;.</extracomment>
        <translation>
            <numerusform>위성 %n개 업데이트: %1 업데이트, %2개 추가, %3개 삭제 (%4).</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>트랜스폰더</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>List &quot;%1&quot;</source>
        <translation>목록 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; (added)</source>
        <translation>목록 &quot;%1&quot; (추가됨)</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; (removed)</source>
        <translation>목록 &quot;%1&quot; (삭제됨)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2, service ID %3)</source>
        <translation>&quot;%1&quot; (%2, 서비스 ID %3)</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>트랜스폰더 없음</translation>
    </message>
    <message>
        <source>Transponder: %1 → %2</source>
        <translation>트랜스폰더: %1 → %2</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>차이가 없습니다.</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1과(와) %2 비교</translation>
    </message>
    <message numerus="yes">
        <source>%n programs added</source>
        <translation>
            <numerusform>프로그램 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs removed</source>
        <translation>
            <numerusform>프로그램 %n개 삭제됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs changed</source>
        <translation>
            <numerusform>프로그램 %n개 변경됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries moved</source>
        <translation>
            <numerusform>목록 항목 %n개 이동됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites added</source>
        <translation>
            <numerusform>위성 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites removed</source>
        <translation>
            <numerusform>위성 %n개 삭제됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites changed</source>
        <translation>
            <numerusform>위성 %n개 변경됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>트랜스폰더 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders removed</source>
        <translation>
            <numerusform>트랜스폰더 %n개 삭제됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders changed</source>
        <translation>
            <numerusform>트랜스폰더 %n개 변경됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries added</source>
        <translation>
            <numerusform>목록 항목 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries removed</source>
        <translation>
            <numerusform>목록 항목 %n개 삭제됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists added</source>
        <translation>
            <numerusform>목록 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists removed</source>
        <translation>
            <numerusform>목록 %n개 삭제됨</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 entries in list %2; %3 holds at most %4</source>
        <translation>목록 %2에 항목 %1개. %3에는 최대 %4개까지 들어갑니다</translation>
    </message>
    <message>
        <source>Imported %1 satellites, %2 transponders, %3 programs (%4 already there), %5 group entries; %6 groups created, %7 groups skipped</source>
        <translation>가져옴: 위성 %1개, 트랜스폰더 %2개, 프로그램 %3개(%4개는 이미 있음), 그룹 항목 %5개. 그룹 %6개 만듦, 그룹 %7개 건너뜀</translation>
    </message>
    <message>
        <source>Import refused: the database has no TV, Radio and All-programs lists.</source>
        <translation>가져오기 거부: 데이터베이스에 TV, 라디오, 전체 프로그램 목록이 없습니다.</translation>
    </message>
    <message>
        <source>The import does not fit %1:</source>
        <translation>가져온 결과가 %1에 맞지 않습니다:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>the new name takes %1 bytes; the field holds %2</source>
        <translation>새 이름은 %1바이트이지만 필드에는 %2바이트만 들어갑니다</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; holds &quot;%2&quot;, which begins with the byte 0xBA and which %3 reads as the degree sign</source>
        <translation>새 이름 &quot;%1&quot;에 바이트 0xBA로 시작하는 &quot;%2&quot;이(가) 있으며 %3은(는) 이를 도 기호로 읽습니다</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; would be the name of group slot %2 too</source>
        <translation>새 이름 &quot;%1&quot;은(는) 그룹 슬롯 %2의 이름과 같아집니다</translation>
    </message>
    <message>
        <source>The names cannot be stored; none was changed:</source>
        <translation>이름을 저장할 수 없어 아무것도 바꾸지 않았습니다:</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>the %1 list would hold %2 entries; this model holds at most %3</source>
        <translation>%1 목록의 항목이 %2개가 되지만 이 모델은 최대 %3개까지 담습니다</translation>
    </message>
    <message>
        <source>the database has no %1 list</source>
        <translation>데이터베이스에 %1 목록이 없습니다</translation>
    </message>
    <message>
        <source>slot %1 is no favourite group</source>
        <translation>슬롯 %1은(는) 즐겨찾기 그룹이 아닙니다</translation>
    </message>
    <message>
        <source>the favourite group in slot %1 is full (this model holds at most %2 entries per group)</source>
        <translation>슬롯 %1의 즐겨찾기 그룹이 가득 찼습니다(이 모델은 그룹당 최대 %2개 항목까지 담습니다)</translation>
    </message>
    <message>
        <source>program %1 has a row on line %2 already</source>
        <translation>프로그램 %1의 행이 이미 %2번째 줄에 있습니다</translation>
    </message>
    <message>
        <source>the name takes %1 bytes; a program name holds at most %2</source>
        <translation>이름이 %1바이트이지만 프로그램 이름은 최대 %2바이트입니다</translation>
    </message>
    <message>
        <source>a value is out of its range</source>
        <translation>값이 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>The programs cannot be changed; nothing was changed:</source>
        <translation>프로그램을 바꿀 수 없어 아무것도 바꾸지 않았습니다:</translation>
    </message>
    <message>
        <source>Unknown encoding &quot;%1&quot;.</source>
        <translation>알 수 없는 인코딩 &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be written in %2.</source>
        <translation>텍스트 &quot;%1&quot;은(는) %2(으)로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown code page &quot;%1&quot;.</source>
        <translation>알 수 없는 코드 페이지 &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>program %1 &quot;%2&quot;: %3</source>
        <translation>프로그램 %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>satellite %1 &quot;%2&quot;: %3</source>
        <translation>위성 %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>group slot %1 &quot;%2&quot;: %3</source>
        <translation>그룹 슬롯 %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Replace refused: Find is empty.</source>
        <translation>바꾸기 거부: 찾을 내용이 비어 있습니다.</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; holds a control character</source>
        <translation>새 이름 &quot;%1&quot;에 제어 문자가 있습니다</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; cannot be written in %2</source>
        <translation>새 이름 &quot;%1&quot;은(는) %2(으)로 쓸 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Replace refused: no name was changed, as %n of them cannot take the replacement:</source>
        <translation>
            <numerusform>바꾸기 거부: 이름 %n개가 바꾼 내용을 받을 수 없어 아무 이름도 바꾸지 않았습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>외 %n개.</numerusform>
        </translation>
    </message>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>따옴표로 시작한 셀이 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>the quoting is broken: a cell holding a quote must be quoted as a whole, its quotes doubled</source>
        <translation>따옴표가 잘못되었습니다: 따옴표가 들어 있는 셀은 전체를 따옴표로 감싸고 안의 따옴표는 두 번 써야 합니다</translation>
    </message>
    <message>
        <source>unknown column %1 (the columns are %2)</source>
        <translation>알 수 없는 열 %1(열: %2)</translation>
    </message>
    <message>
        <source>the column %1 is named twice</source>
        <translation>열 %1이(가) 두 번 나옵니다</translation>
    </message>
    <message>
        <source>the column &quot;index&quot; is missing</source>
        <translation>&quot;index&quot; 열이 없습니다</translation>
    </message>
    <message>
        <source>the row has %1 cells; the header has %2</source>
        <translation>행의 셀은 %1개이지만 머리글은 %2개입니다</translation>
    </message>
    <message>
        <source>the index %1 is not a number</source>
        <translation>인덱스 %1은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>%1 %2 must be a number from %3 to %4</source>
        <translation>%1 %2은(는) %3에서 %4 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>%1 %2 must be empty or a number from 1 to 65535</source>
        <translation>%1 %2은(는) 비어 있거나 1에서 65535 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation>이름 %1에 제어 문자가 있습니다</translation>
    </message>
    <message>
        <source>the name %1 cannot be written in the code page</source>
        <translation>이름 %1은(는) 코드 페이지로 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the name %1 takes %2 bytes; a program name holds at most %3</source>
        <translation>이름 %1은(는) %2바이트이지만 프로그램 이름은 최대 %3바이트입니다</translation>
    </message>
    <message>
        <source>%1 is no favourite group</source>
        <translation>%1은(는) 즐겨찾기 그룹이 아닙니다</translation>
    </message>
    <message>
        <source>%1 cannot be changed by a CSV import</source>
        <translation>%1은(는) CSV 가져오기로 바꿀 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Import CSV refused: nothing was changed. The file has these problems (%n):</source>
        <translation>
            <numerusform>CSV 가져오기 거부: 아무것도 바꾸지 않았습니다. 파일의 문제(%n개):</numerusform>
        </translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>파일에 머리글 행이 없습니다</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV 가져오기</translation>
    </message>
    <message>
        <source>(keep)</source>
        <translation>(유지)</translation>
    </message>
    <message>
        <source>Edit Programs refused: select one or more programs in the TV/Radio list or the favourite list first.</source>
        <translation>프로그램 편집 거부: 먼저 TV/라디오 목록이나 즐겨찾기 목록에서 프로그램을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Edit Programs</source>
        <translation>프로그램 편집</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>찾을 텍스트를 입력하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%n names will change</source>
        <translation>
            <numerusform>이름 %n개가 바뀝니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace in Names</source>
        <translation>이름에서 바꾸기</translation>
    </message>
</context>
<context>
    <name>sonvik::Application</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>빈 문서를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Sonvik2 did not close normally. Restore the unsaved changes to %1?</source>
        <translation>Sonvik2가 정상적으로 종료되지 않았습니다. %1의 저장하지 않은 변경 내용을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>sonvik::ChannelPage</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>편파</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>서비스 ID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message>
        <source>Move To Position...</source>
        <translation>위치로 이동...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>이름순</translation>
    </message>
    <message>
        <source>By Satellite and Frequency</source>
        <translation>위성 및 주파수순</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>서비스 ID순</translation>
    </message>
    <message>
        <source>Edit Programs...</source>
        <translation>프로그램 편집...</translation>
    </message>
</context>
<context>
    <name>sonvik::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>이동됨</translation>
    </message>
</context>
<context>
    <name>sonvik::ConvertModelDialog</name>
    <message>
        <source>%1 (current)</source>
        <translation>%1 (현재)</translation>
    </message>
</context>
<context>
    <name>sonvik::Document</name>
    <message>
        <source>Failed to open document.</source>
        <translation>문서를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>문서를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>the backup copy could not be made (%1)</source>
        <translation>백업 사본을 만들 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>sonvik::DuplicatesDialog</name>
    <message numerus="yes">
        <source>Set %1: %n programs</source>
        <translation>
            <numerusform>묶음 %1: 프로그램 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets of duplicate programs. The ticked programs (%1) are deleted; by default every program of a set but its first.</source>
        <translation>
            <numerusform>중복 프로그램 묶음 %n개. 체크한 프로그램(%1개)을 삭제합니다. 기본으로 각 묶음의 첫 프로그램을 뺀 나머지가 체크됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::EditProgramsDialog</name>
    <message numerus="yes">
        <source>The changes go into the %n selected programs.</source>
        <translation>
            <numerusform>변경 내용은 선택한 프로그램 %n개에 적용됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::ImportDialog</name>
    <message>
        <source>The satellites of %1. The ticked ones are imported with their transponders and programs; a program already in the document is not imported again.</source>
        <translation>%1의 위성입니다. 선택한 위성은 트랜스폰더 및 프로그램과 함께 가져오며, 문서에 이미 있는 프로그램은 다시 가져오지 않습니다.</translation>
    </message>
</context>
<context>
    <name>sonvik::Languages</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>sonvik::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>보내기/받기</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>실행 취소: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>다시 실행: %1</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>새 문서 만들기</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>기존 문서 열기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>현재 문서 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>현재 문서를 새 이름으로 저장</translation>
    </message>
    <message>
        <source>&amp;Convert To Model...</source>
        <translation>모델로 변환(&amp;C)...</translation>
    </message>
    <message>
        <source>Convert the database to another receiver model</source>
        <translation>데이터베이스를 다른 수신기 모델로 변환</translation>
    </message>
    <message>
        <source>Apply O&amp;rder From...</source>
        <translation>다음 파일의 순서 적용(&amp;R)...</translation>
    </message>
    <message>
        <source>Order the program lists after those of another database file</source>
        <translation>다른 데이터베이스 파일의 순서대로 프로그램 목록 정렬</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Write the programs to a CSV file</source>
        <translation>프로그램을 CSV 파일로 쓰기</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>현재 문서 인쇄</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>인쇄 미리 보기(&amp;V)...</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>전체 페이지 표시</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>인쇄 설정(&amp;U)...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>프린터와 인쇄 옵션 변경</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>이 문서 열기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>프로그램 끝내기. 문서를 저장할지 묻습니다</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>도구 모음 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>상태 표시줄 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Show the program lists as tables with satellite, frequency and service ID</source>
        <translation>프로그램 목록을 위성, 주파수, 서비스 ID가 있는 표로 표시</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>수신기로 보내기</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>수신기에서 받기</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>포트 설정</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>설정(&amp;S)...</translation>
    </message>
    <message>
        <source>Choose the serial devices and the code page of names</source>
        <translation>직렬 장치와 이름의 코드 페이지 선택</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>중복 찾기...</translation>
    </message>
    <message>
        <source>List duplicate programs and delete the ones ticked</source>
        <translation>중복 프로그램을 나열하고 체크한 것을 삭제</translation>
    </message>
    <message>
        <source>Sonvik2 &amp;Help</source>
        <translation>Sonvik2 도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Open the user&apos;s guide in the web browser</source>
        <translation>웹 브라우저에서 사용자 설명서 열기</translation>
    </message>
    <message>
        <source>&amp;About Sonvik2...</source>
        <translation>Sonvik2 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>프로그램 정보, 버전 번호와 저작권 표시</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>위성 추가</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>트랜스폰더 업데이트...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml list</source>
        <translation>satellites.xml 목록에서 위성의 트랜스폰더를 업데이트합니다</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>비교(&amp;M)...</translation>
    </message>
    <message>
        <source>Show what differs between the database and another database file</source>
        <translation>데이터베이스와 다른 데이터베이스 파일의 차이를 표시합니다</translation>
    </message>
    <message>
        <source>C&amp;hanges Since Saved</source>
        <translation>저장 이후 변경 내용(&amp;H)</translation>
    </message>
    <message>
        <source>Show what was added, removed, changed and moved since the last save</source>
        <translation>마지막 저장 이후 추가, 삭제, 변경, 이동된 항목을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Import From...</source>
        <translation>다른 파일에서 가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>Add the channels of another database file, of any model</source>
        <translation>다른 데이터베이스 파일(모델 무관)의 채널 추가</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV 가져오기...</translation>
    </message>
    <message>
        <source>Read the programs back from a CSV file edited in a spreadsheet</source>
        <translation>스프레드시트에서 편집한 CSV 파일에서 프로그램을 다시 읽기</translation>
    </message>
    <message>
        <source>Edit Programs...</source>
        <translation>프로그램 편집...</translation>
    </message>
    <message>
        <source>Set CAS, LOCK and Age Limit of every program selected in a list</source>
        <translation>목록에서 선택한 모든 프로그램의 CAS, 잠금, 연령 제한 설정</translation>
    </message>
    <message>
        <source>Replace in Names...</source>
        <translation>이름에서 바꾸기...</translation>
    </message>
    <message>
        <source>Find and replace text in the names of programs, satellites and favourite groups</source>
        <translation>프로그램, 위성, 즐겨찾기 그룹 이름에서 텍스트를 찾아 바꾸기</translation>
    </message>
</context>
<context>
    <name>sonvik::PositionDialog</name>
    <message>
        <source>From 1 to %1.</source>
        <translation>1부터 %1까지.</translation>
    </message>
</context>
<context>
    <name>sonvik::SettingsDialog</name>
    <message>
        <source>Unknown code page: %1.</source>
        <translation>알 수 없는 코드 페이지: %1.</translation>
    </message>
    <message>
        <source>The language changes the next time Sonvik2 starts.</source>
        <translation>언어는 Sonvik2를 다음에 시작할 때 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>sonvik::Sheet</name>
    <message>
        <source>Satellite/Transponder</source>
        <translation>위성/트랜스폰더</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>그룹/채널</translation>
    </message>
</context>
<context>
    <name>sonvik::ShellFileDialog</name>
    <message>
        <source>IRD Files (*.ird);;All Files (*.*)</source>
        <translation>IRD 파일 (*.ird);;모든 파일 (*.*)</translation>
    </message>
</context>
<context>
    <name>sonvik::ShellPrintDialog</name>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
</context>
<context>
    <name>sonvik::TransferCommands</name>
    <message>
        <source>

Keep it anyway?</source>
        <translation>

그래도 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>The received database cannot be loaded.

%1</source>
        <translation>받은 데이터베이스를 불러올 수 없습니다.

%1</translation>
    </message>
</context>
<context>
    <name>sonvik::TransponderUpdateDialog</name>
    <message>
        <source>List entry for %1</source>
        <translation>%1의 목록 항목</translation>
    </message>
</context>
</TS>
